// The prerequisites that a country may have. Each reads the country at its position in the continent's list.
#include "engine/reflect/TypeBuilder.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/elements/CountryElement.h"

namespace game {
namespace {

// The continent is a template argument because a rule stores a plain function and a position, with
// no room for a third value. Each continent used below thus gets a function of its own.
template <Continent kContinent>
GateReading OwnedIn(int position) {
    // The country is looked up anew at each reading, so the list must be filled before a gate is
    // read, and the position must lie within it. OwnedIn<kAsia>(4) reads the fifth country of
    // Asia.
    return Gates::OwnedOf(*GameManagerWorld2::Instance()->CountriesOf(kContinent)[position]);
}

// The positions run from 0 to 23 without a gap and must match the order of Africa's list. The
// Kenya rule reads position 8, the ninth country; if the list were reordered, the rule would keep
// its name but count whichever country had moved there. Nothing in the table checks the name
// against the country found.
constexpr GateRule kAfricaGates[] = {
    {"IsSouthAfricaNeeded", "SouthAfricaNeeded", &OwnedIn<kAfrica>, 0},
    {"IsBotswanaNeeded", "BotswanaNeeded", &OwnedIn<kAfrica>, 1},
    {"IsZimbabweNeeded", "ZimbabweNeeded", &OwnedIn<kAfrica>, 2},
    {"IsMadagascarNeeded", "MadagascarNeeded", &OwnedIn<kAfrica>, 3},
    {"IsMozambiqueNeeded", "MozambiqueNeeded", &OwnedIn<kAfrica>, 4},
    {"IsAngolaNeeded", "AngolaNeeded", &OwnedIn<kAfrica>, 5},
    {"IsNamibiaNeeded", "NamibiaNeeded", &OwnedIn<kAfrica>, 6},
    {"IsTanzaniaNeeded", "TanzaniaNeeded", &OwnedIn<kAfrica>, 7},
    {"IsKenyaNeeded", "KenyaNeeded", &OwnedIn<kAfrica>, 8},
    {"IsDRCNeeded", "DRCNeeded", &OwnedIn<kAfrica>, 9},
    {"IsCentralAfricaNeeded", "CentralAfricaNeeded", &OwnedIn<kAfrica>, 10},
    {"IsSouthsudanNeeded", "SouthsudanNeeded", &OwnedIn<kAfrica>, 11},
    {"IsCameroonNeeded", "CameroonNeeded", &OwnedIn<kAfrica>, 12},
    {"IsEthiopiaNeeded", "EthiopiaNeeded", &OwnedIn<kAfrica>, 13},
    {"IsSudanNeeded", "SudanNeeded", &OwnedIn<kAfrica>, 14},
    {"IsNigerNeeded", "NigerNeeded", &OwnedIn<kAfrica>, 15},
    {"IsChadNeeded", "ChadNeeded", &OwnedIn<kAfrica>, 16},
    {"IsMauritaniaNeeded", "MauritaniaNeeded", &OwnedIn<kAfrica>, 17},
    {"IsNigeriaNeeded", "NigeriaNeeded", &OwnedIn<kAfrica>, 18},
    {"IsEgyptNeeded", "EgyptNeeded", &OwnedIn<kAfrica>, 19},
    {"IsMaliNeeded", "MaliNeeded", &OwnedIn<kAfrica>, 20},
    {"IsLibyaNeeded", "LibyaNeeded", &OwnedIn<kAfrica>, 21},
    {"IsMoroccoNeeded", "MoroccoNeeded", &OwnedIn<kAfrica>, 22},
    {"IsAlgeriaNeeded", "AlgeriaNeeded", &OwnedIn<kAfrica>, 23},
};

// Twenty rules, for positions 0 to 19. Russia and Turkey are placed here and not in the European
// table, so their gates are described for AsiaElement. Moving one would mean changing the template
// argument and the position along with the table.
constexpr GateRule kAsiaGates[] = {
    {"IsSriLankaNeeded", "SriLankaNeeded", &OwnedIn<kAsia>, 0},
    {"IsUAENeeded", "UAENeeded", &OwnedIn<kAsia>, 1},
    {"IsSouthKoreaNeeded", "SouthKoreaNeeded", &OwnedIn<kAsia>, 2},
    {"IsKyrgyzstanNeeded", "KyrgyzstanNeeded", &OwnedIn<kAsia>, 3},
    {"IsJapanNeeded", "JapanNeeded", &OwnedIn<kAsia>, 4},
    {"IsMalaysiaNeeded", "MalaysiaNeeded", &OwnedIn<kAsia>, 5},
    {"IsAfghanistanNeeded", "AfghanistanNeeded", &OwnedIn<kAsia>, 6},
    {"IsMyanmarNeeded", "MyanmarNeeded", &OwnedIn<kAsia>, 7},
    {"IsThailandNeeded", "ThailandNeeded", &OwnedIn<kAsia>, 8},
    {"IsTurkmenistanNeeded", "TurkmenistanNeeded", &OwnedIn<kAsia>, 9},
    {"IsPakistanNeeded", "PakistanNeeded", &OwnedIn<kAsia>, 10},
    {"IsSaudiArabiaNeeded", "SaudiArabiaNeeded", &OwnedIn<kAsia>, 11},
    {"IsIranNeeded", "IranNeeded", &OwnedIn<kAsia>, 12},
    {"IsTurkeyNeeded", "TurkeyNeeded", &OwnedIn<kAsia>, 13},
    {"IsIndonesiaNeeded", "IndonesiaNeeded", &OwnedIn<kAsia>, 14},
    {"IsMongoliaNeeded", "MongoliaNeeded", &OwnedIn<kAsia>, 15},
    {"IsIndiaNeeded", "IndiaNeeded", &OwnedIn<kAsia>, 16},
    {"IsKazakhstanNeeded", "KazakhstanNeeded", &OwnedIn<kAsia>, 17},
    {"IsChinaNeeded", "ChinaNeeded", &OwnedIn<kAsia>, 18},
    {"IsRussiaNeeded", "RussiaNeeded", &OwnedIn<kAsia>, 19},
};

// The position counts within this continent alone, so 0 is Argentina here while the same number
// means South Africa in the first table.
constexpr GateRule kSouthAmericaGates[] = {
    {"IsArgentinaNeeded", "ArgentinaNeeded", &OwnedIn<kSouthAmerica>, 0},
    {"IsBoliviaNeeded", "BoliviaNeeded", &OwnedIn<kSouthAmerica>, 1},
    {"IsPeruNeeded", "PeruNeeded", &OwnedIn<kSouthAmerica>, 2},
    {"IsBrazilNeeded", "BrazilNeeded", &OwnedIn<kSouthAmerica>, 3},
};

// Positions 0 to 14. The names are plain strings that the compiler cannot compare with anything,
// so their spelling has to be kept exactly, as with the capital L in both names of the last rule.
constexpr GateRule kEuropeGates[] = {
    {"IsSpainNeeded", "SpainNeeded", &OwnedIn<kEurope>, 0},
    {"IsGreeceNeeded", "GreeceNeeded", &OwnedIn<kEurope>, 1},
    {"IsItalyNeeded", "ItalyNeeded", &OwnedIn<kEurope>, 2},
    {"IsRomaniaNeeded", "RomaniaNeeded", &OwnedIn<kEurope>, 3},
    {"IsHungaryNeeded", "HungaryNeeded", &OwnedIn<kEurope>, 4},
    {"IsFranceNeeded", "FranceNeeded", &OwnedIn<kEurope>, 5},
    {"IsUkraineNeeded", "UkraineNeeded", &OwnedIn<kEurope>, 6},
    {"IsPolandNeeded", "PolandNeeded", &OwnedIn<kEurope>, 7},
    {"IsGermanyNeeded", "GermanyNeeded", &OwnedIn<kEurope>, 8},
    {"IsBelarusNeeded", "BelarusNeeded", &OwnedIn<kEurope>, 9},
    {"IsUnitedKingdomNeeded", "UnitedKingdomNeeded", &OwnedIn<kEurope>, 10},
    {"IsSwedenNeeded", "SwedenNeeded", &OwnedIn<kEurope>, 11},
    {"IsFinlandNeeded", "FinlandNeeded", &OwnedIn<kEurope>, 12},
    {"IsNorwayNeeded", "NorwayNeeded", &OwnedIn<kEurope>, 13},
    {"IsIceLandNeeded", "IceLandNeeded", &OwnedIn<kEurope>, 14},
};

// Three rules, so the list needs at least three countries before all of them can be read; position
// 1 is the USA.
constexpr GateRule kNorthAmericaGates[] = {
    {"IsMexicoNeeded", "MexicoNeeded", &OwnedIn<kNorthAmerica>, 0},
    {"IsUSANeeded", "USANeeded", &OwnedIn<kNorthAmerica>, 1},
    {"IsCanadaNeeded", "CanadaNeeded", &OwnedIn<kNorthAmerica>, 2},
};

// A single rule is still kept as an array, so that it goes through the same Describe call as the
// longer tables.
constexpr GateRule kOceaniaGates[] = {
    {"IsNewZealandNeeded", "NewZealandNeeded", &OwnedIn<kOceania>, 0},
};

}  // namespace

// The table is a template argument and so has to be a constant with static storage, as the
// constexpr arrays above are. The base is named while the argument is evaluated, so CountryElement
// is registered before the gates are added.
void AfricaElement::Describe(engine::TypeBuilder<AfricaElement>& type) {
    Gates::Describe<kAfricaGates>(type.Base<CountryElement>());
}

// Defined beside the tables because their unnamed namespace hides them from other source files.
void AsiaElement::Describe(engine::TypeBuilder<AsiaElement>& type) {
    Gates::Describe<kAsiaGates>(type.Base<CountryElement>());
}

// A South American country is offered these four gates, and a new one needs only a row in the
// table, not a change here.
void SouthAmericaElement::Describe(engine::TypeBuilder<SouthAmericaElement>& type) {
    Gates::Describe<kSouthAmericaGates>(type.Base<CountryElement>());
}

// The table has to belong to the same continent as the class, which the compiler does not check:
// another table would compile too and read another continent's countries.
void EuropeElement::Describe(engine::TypeBuilder<EuropeElement>& type) {
    Gates::Describe<kEuropeGates>(type.Base<CountryElement>());
}

// The fields for the facts and the flag come with the base, so only the gates are added here.
void NorthAmericaElement::Describe(engine::TypeBuilder<NorthAmericaElement>& type) {
    Gates::Describe<kNorthAmericaGates>(type.Base<CountryElement>());
}

// Kept as its own type for its single gate, since the constructor also fixes the continent that
// picks the card's rows and milestones.
void OceaniaElement::Describe(engine::TypeBuilder<OceaniaElement>& type) {
    Gates::Describe<kOceaniaGates>(type.Base<CountryElement>());
}

}  // namespace game
