#include "walkthrough/Ways.h"

#include <algorithm>
#include <array>

namespace walkthrough {
namespace {

struct Way {
    std::string_view from;
    std::string_view to;
    std::string_view door;
};

constexpr auto kWays = std::to_array<Way>({
    {"Map", "Office"},
    {"Map", "Mcdavid1"},
    {"Mcdavid1", "Mcdavid2"},
    {"Mcdavid2", "Kitchen", "Kitchendoor"},
    {"Map", "Icecream1"},
    {"Icecream1", "Icecream2"},
    {"Icecream2", "Icestaff", "Icecreamdoor"},
    {"Icestaff", "MGairducts", "Vent"},
    {"Icestaff", "Security1", "Vent"},
    {"Security1", "Security2", "Securitydoor"},
    {"Map", "Electroshop"},
    {"Map", "Giftshop"},
    {"Map", "Restroomout"},
    {"Restroomout", "Restroomin", "Torestroomin"},
    {"Map", "Comicshop"},
    {"Comicshop", "Comicstorage", "Tocstorage"},
    {"Map", "Arcade1"},
    {"Arcade1", "Arcade2"},
    {"Arcade2", "Arcadestaff"},
    {"Map", "Theateroutside"},
    {"Theateroutside", "Theaterlobby", "Tomcd2"},
    {"Theaterlobby", "Theaterinside"},
    {"Theaterlobby", "Stairs", "Tostairs"},
    {"Stairs", "Pbooth"},

    {"MapE", "OfficeE"},
    {"MapE", "Security1E"},
    {"MapE", "RestroominE"},
    {"MapE", "Evilentrance"},
    {"Evilentrance", "Basement", "Elevator"},
    {"Evilentrance", "Evilgumball"},
    {"Evilgumball", "Fortune", "Tofortune"},
    {"MapE", "Candyshop"},
    {"MapE", "Spaenterance"},
    {"Spaenterance", "Spaht"},
    {"MapE", "Chinatown"},
    {"Chinatown", "Chinaseating"},
    {"Chinaseating", "Chinakitchen", "Tockitchen"},
    {"MapE", "Irishpub"},
});

/// Null for a map.
const Way* wayInto(std::string_view place)
{
    const auto way = std::ranges::find(kWays, place, &Way::to);
    return way == kWays.end() ? nullptr : &*way;
}

} // namespace

std::string nextTowards(const std::string& from, const std::string& to)
{
    for (const Way* way = wayInto(to); way; way = wayInto(way->from)) {
        if (way->from == from)
            return std::string(way->to);
    }
    const Way* back = wayInto(from);
    return back ? std::string(back->from) : to;
}

std::string_view doorBetween(std::string_view from, std::string_view to)
{
    const Way* way = wayInto(to);
    return way && way->from == from ? way->door : std::string_view();
}

} // namespace walkthrough
