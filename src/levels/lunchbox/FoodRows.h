/*
 * Ties each food's scene tag to its LevelHandler counter through a pointer to member, so code can
 * loop over the foods instead of branching on each one. LevelHandler::ReportBrokenData walks the
 * whole table, and CollisionDetection::PlaceFood receives a single row.
 */
#pragma once
// Which scene tag feeds which counter of LevelHandler. Tags are matched character for character
// ("Pastery" and "Bunies" are the scenes' own spellings).
#include <array>
#include <string_view>

#include "levels/lunchbox/LevelHandler.h"

namespace sb {

// The counter is not an address but a member selector that needs a LevelHandler: with
// DonutsToPlace at 3, level->*row.counter gives 3 for the Donut row, and writing through it
// changes that field. The string views own no text, so rows should be built from literals or other
// text that outlives them.
struct FoodRow {
  std::string_view tag;
  std::string_view counterName;
  int LevelHandler::*counter;
};

// Kept out of the table because the lid has no counter; ReportBrokenData allows one extra tray for
// it and expects this tag on the last tray.
inline constexpr std::string_view kLidTag = "TiffinLid";

// The size is fixed by hand. A 41st row fails to compile until 40 is raised, but removing a row
// without lowering it leaves an empty last row whose null counter ReportBrokenData would then
// follow. A new food needs a field in LevelHandler, a row here and a Field line in
// RegisterLunchboxTypes.
inline const std::array<FoodRow, 40> kFoodRows{{
    {"Donut", "DonutsToPlace", &LevelHandler::DonutsToPlace},
    {"Berry", "BerriesToPlace", &LevelHandler::BerriesToPlace},
    {"CupCake", "CupCakesToPlace", &LevelHandler::CupCakesToPlace},
    {"JamBiscuit", "JamBiscuitsToPlace", &LevelHandler::JamBiscuitsToPlace},
    {"CreamBiscuit", "CreamBiscuitsToPlace", &LevelHandler::CreamBiscuitsToPlace},
    {"Cookie", "CookiesToPlace", &LevelHandler::CookiesToPlace},
    {"Bread", "BreadsToPlace", &LevelHandler::BreadsToPlace},
    {"Egg", "EggsToPlace", &LevelHandler::EggsToPlace},
    {"Cream", "CreamToPlace", &LevelHandler::CreamToPlace},
    {"Paratha", "ParathasToPlace", &LevelHandler::ParathasToPlace},
    {"SaladLeaf", "SaladLeafToPlace", &LevelHandler::SaladLeafToPlace},
    {"Pastery", "PasterySlicesToPlace", &LevelHandler::PasterySlicesToPlace},
    {"ChickenCube", "ChickenCubesToPlace", &LevelHandler::ChickenCubesToPlace},
    {"Fries", "FriesToPlace", &LevelHandler::FriesToPlace},
    {"DrumStick", "DrumSticksToPlace", &LevelHandler::DrumSticksToPlace},
    {"PinkDonut", "PinkDonutsToPlace", &LevelHandler::PinkDonutsToPlace},
    {"Wrap", "WrapsToPlace", &LevelHandler::WrapsToPlace},
    {"ClubSandwich", "ClubSandwichToPlace", &LevelHandler::ClubSandwichToPlace},
    {"Salad", "SaladToPlace", &LevelHandler::SaladToPlace},
    {"BunCookie", "BunCookiesToPlace", &LevelHandler::BunCookiesToPlace},
    {"BlueBerry", "BlueBerriesToPlace", &LevelHandler::BlueBerriesToPlace},
    {"Orange", "OrangesToPlace", &LevelHandler::OrangesToPlace},
    {"ToastSandwich", "ToastSandwichToPlace", &LevelHandler::ToastSandwichToPlace},
    {"PizzaSlice", "PizzaSlicesToPlace", &LevelHandler::PizzaSlicesToPlace},
    {"Sweet", "SweetsToPlace", &LevelHandler::SweetsToPlace},
    {"TriangularSandwich", "TriangularSandwichToPlace", &LevelHandler::TriangularSandwichToPlace},
    {"Strawberry", "StrawberriesToPlace", &LevelHandler::StrawberriesToPlace},
    {"CakeSlice", "CakeSlicesToPlace", &LevelHandler::CakeSlicesToPlace},
    {"ChocoChip", "ChocoChipsToPlace", &LevelHandler::ChocoChipsToPlace},
    {"Sausage", "SausagesToPlace", &LevelHandler::SausagesToPlace},
    {"Chips", "ChipsToPlace", &LevelHandler::ChipsToPlace},
    {"Roast", "RoastToPlace", &LevelHandler::RoastToPlace},
    {"Bunies", "BuniesToPlace", &LevelHandler::BuniesToPlace},
    {"Cubes", "CubesToPlace", &LevelHandler::CubesToPlace},
    {"Spaghetti", "SpaghettiToPlace", &LevelHandler::SpaghettiToPlace},
    {"Waffle", "WafflesToPlace", &LevelHandler::WafflesToPlace},
    {"Burger", "BurgersToPlace", &LevelHandler::BurgersToPlace},
    {"HotDog", "HotDogsToPlace", &LevelHandler::HotDogsToPlace},
    {"Taco", "TacosToPlace", &LevelHandler::TacosToPlace},
    {"Sushi", "SushiToPlace", &LevelHandler::SushiToPlace},
}};

}  // namespace sb
