/*
 * Runs the card of a country from its purchase to its complete state, when buttons for the flag
 * and the facts take over. The saved IsFlagSearch decides which flag button the card shows and
 * whether the flag stands on the globe. The video can be started from the card or offered by the
 * info popup, and both hand over CallFlagRVBtn_Complete as the reward. The flag node is looked up
 * only after the world has loaded, by the regular check or by the first zoom that needs it.
 */
#include "game/world2/elements/CountryElement.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/view/GlobeFlag.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCompleteNameHeight = 12.5f;

// Indexed by continent_, so the order must follow the values of Continent; a swapped pair would
// credit purchases to the wrong milestones.
constexpr MilestoneList kMilestones[] = {
    Milestones::Earth2_AfricaCountriesElementUpgrades_Fired,
    Milestones::Earth2_AsiaCountriesElementUpgrades_Fired,
    Milestones::Earth2_SouthAmericaCountriesElementUpgrades_Fired,
    Milestones::Earth2_EuropeCountriesElementUpgrades_Fired,
    Milestones::Earth2_NorthAmericaCountriesElementUpgrades_Fired,
    Milestones::Earth2_OceaniaCountriesElementUpgrades_Fired,
};

}  // namespace

void CountryElement::Describe(TypeBuilder<CountryElement>& type) {
    using Self = CountryElement;
    type.Base<World2Element>()
        .Field("InfoTitle", &Self::InfoTitle)
        .Field("Populaction", &Self::Populaction)
        .Field("Area", &Self::Area)
        .Field("CapitalKey", &Self::CapitalKey)
        .Field("LanguageKey", &Self::LanguageKey)
        .Field("CurrencyKey", &Self::CurrencyKey)
        .Field("FactsKey", &Self::FactsKey)
        .Field("Flag", &Self::Flag)
        .Field("FlagTexture", &Self::FlagTexture);
}

void CountryElement::Initialize() {
    const auto hud = UIManagerWorld2::Instance();
    CreateCard(hud->g_CountriesTemplate, hud->CountryRowsOf(continent_));
    Part("FlagSearchBtn")->Get<Button>()->onClick.Add(this, &CountryElement::CallFlagSearchBtn);
    Part("FlagRVBtn")->Get<Button>()->onClick.Add(this, &CountryElement::CallFlagRVBtn);
    Part("InfoBtn")->Get<Button>()->onClick.Add(this, &CountryElement::CallInfoBtn);
    for (const char* picture : {"FlagSearchBtn/Image", "FlagRVBtn/Image"}) Part(picture)->Get<Image>()->sprite = Flag;
    // Gives a country completed in an earlier session its buttons back; for an unfinished one it
    // returns at once.
    UpdaInfoBtns();
}

PurchaseCategory CountryElement::Category() const {
    return {LastEvent::InCountries, kMilestones[continent_]};
}

std::string CountryElement::Make100Tag() const {
    // "South Africa" becomes "_w2:country:south_africa".
    return "_w2:country:" + ToLower(Replace(ElementName, " ", "_"));
}

// The check

bool CountryElement::CheckElement() {
    // The check searches once at most, because BindFlag notes the attempt even when it fails. A
    // missing flag is therefore not searched for and logged at every check.
    if (IsWorldLoaded() && !hasSoughtFlag_) BindFlag();
    return World2Element::CheckElement();
}

// The notice's own flag counts, since its tab may be hidden.
bool CountryElement::IsOpen() const {
    return gates.AreMet() && !UIManagerWorld2::Instance()->lockedCountriesPopupList[continent_]->Active();
}

void CountryElement::ShowComplete() {
    // Read before ShowMaxed, since afterwards a country completed just now could not be told from
    // one completed before. Only the former opens the facts by itself.
    const bool isNew = !IsMaxed();
    ShowMaxed();
    SetText("TextM", "");
    UpdaInfoBtns();
    if (isNew) OpenInfoPopup();
}

void CountryElement::UpdaInfoBtns() const {
    if (!IsMaxed()) return;
    // Exactly one of the two flag buttons shows: the search once the flag is won, the video until
    // then.
    ShowParts({"FlagSearchBtn"}, IsFlagSearch());
    ShowParts({"FlagRVBtn"}, !IsFlagSearch());
    ShowParts({"InfoBtn", "InfoText"}, true);
    const Ref<Node> name = Part("Text");
    // Only the height changes, so the name keeps its place across the card and its depth.
    name->SetLocalPosition({name->LocalPosition().x, kCompleteNameHeight, name->LocalPosition().z});
}

// The flag

void CountryElement::BindFlag() {
    hasSoughtFlag_ = true;
    FlagObj = GameManagerWorld2::Instance()->g_Earth2MainObject->FindDescendant("Flag_" + ElementName);
    if (!FlagObj) return Console::Warning("The globe has no Flag_" + ElementName);
    DressFlag(*FlagObj, FlagTexture);
    OnOffFlagObj();
}

void CountryElement::OnOffFlagObj() const {
    if (!FlagObj) return;
    FlagObj->SetActive(IsFlagSearch());
    // A flag of the political map at the same place comes down, so that the country does not carry
    // two.
    if (IsFlagSearch()) GameManagerWorld2::Instance()->TakeDownMapFlagsAt(FlagObj);
}

void CountryElement::ZoomToFlag() {
    // Tries again even if the regular check found nothing; when the node is still absent, the
    // globe stays where it is.
    if (!FlagObj) BindFlag();
    if (FlagObj) UIManagerWorld2::Instance()->ZoomInFlag(FlagObj);
}

void CountryElement::CallFlagSearchBtn() {
    PlayClick();
    ZoomToFlag();
}

void CountryElement::CallFlagRVBtn() {
    SoundManager::Instance()->PlaySFX(0);
    // The tag keeps its capitals, unlike the one in Make100Tag: "South Africa" gives
    // "flag:South_Africa".
    WatchVideo("flag:" + Replace(ElementName, " ", "_"), [self = Ref(this)] { self->CallFlagRVBtn_Complete(); });
}

void CountryElement::CallFlagRVBtn_Complete() {
    // Saved first, because the next two calls both read it, one to raise the flag and the other to
    // swap the buttons. If the flag was not bound yet, OnOffFlagObj does nothing and ZoomToFlag
    // binds it, which raises it as well.
    IsFlagSearch() = true;
    OnOffFlagObj();
    UpdaInfoBtns();
    ZoomToFlag();
}

// The facts

void CountryElement::CallInfoBtn() {
    PlayClick();
    OpenInfoPopup();
}

void CountryElement::OpenInfoPopup() {
    // The popup receives the same reward as the card's video button, so a flag won in either place
    // leaves the save, the globe and the card alike.
    UIManagerWorld2::Instance()->OpenInfoPopup({.name = DisplayName(),
                                                .map = ElementTexture,
                                                .flag = Flag,
                                                .capital = GetText(CapitalKey),
                                                .population = Populaction,
                                                .area = Area,
                                                .language = GetText(LanguageKey),
                                                .currency = GetText(CurrencyKey),
                                                .facts = GetText(FactsKey)},
                                               IsFlagSearch(), [self = Ref(this)] { self->CallFlagRVBtn_Complete(); });
}

void CountryElement::PlayClick() const {
    // The click sounds for African and Asian countries only; the buttons of the other continents
    // stay silent.
    if (continent_ == kAfrica || continent_ == kAsia) SoundManager::Instance()->PlaySFX(0);
}

}  // namespace game
