/*
 * Copies the prepared facts of a country into the labels and pictures of a popup. Describe
 * registers those references under their names, and Show writes to each of them, so all must be
 * bound before it is called.
 */
#include "game/world2/atlas/FactSheet.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/text/LocalizationManager.h"

namespace game {

void FactSheet::Describe(engine::TypeBuilder<FactSheet>& type) {
    type.Field("map", &FactSheet::map)
        .Field("flag", &FactSheet::flag)
        .Field("title", &FactSheet::title)
        .Field("capital", &FactSheet::capital)
        .Field("population", &FactSheet::population)
        .Field("area", &FactSheet::area)
        .Field("language", &FactSheet::language)
        .Field("currency", &FactSheet::currency)
        .Field("factsTitle", &FactSheet::factsTitle)
        .Field("facts", &FactSheet::facts);
}

void FactSheet::Show(std::string heading, const CountryFacts& country) const {
    title->SetText(std::move(heading));
    map->sprite = country.map;
    flag->sprite = country.flag;
    capital->SetText(country.capital);
    population->SetText(country.population);
    area->SetText(country.area);
    language->SetText(country.language);
    currency->SetText(country.currency);
    // The one text that is looked up here rather than handed in: for a country named Kenya, the
    // translated phrase is followed by a space and "Kenya".
    factsTitle->SetText(engine::Concat(GetText("facts_of"), " ", country.name));
    facts->SetText(country.facts);
}

}  // namespace game
