#include "walkthrough/Steps.h"

#include "game/QB/ENUM.h"
#include "game/QB/MobileMain.h"
#include "walkthrough/Puzzles.h"

#include <algorithm>

namespace walkthrough {
namespace {

constexpr std::string_view kEndOfPartOne = "Puphone2->solve";

/// How a step shows that it is done, unless it just uses its item up.
using Evidence = std::function<bool()>;

Evidence took(const char* item)
{
    return [item] { return sight::took(item); };
}

Evidence onMap(const char* place)
{
    return [place] { return sight::isOnMap(place); };
}

Evidence reached(const char* room, const char* thing, int state = 2)
{
    return [=] { return sight::stateOf(room, thing) >= state; };
}

/// For a container that goes when its item is taken.
Evidence opened(const char* room, const char* thing, const char* item)
{
    return [=] { return sight::stateOf(room, thing) >= 2 || sight::took(item); };
}

struct Rule {
    Evidence done;
    /// The thing that opens its pop-up.
    const char* opener = nullptr;
};

const std::map<std::string, Rule>& rules()
{
    static const std::map<std::string, Rule> all{
        {"Puofficedrawer->solve", {reached("Office", "Drawers"), "Drawers"}},
        {"Drawers->click", {took("InvWhammer")}},
        {"Callingcards->click", {onMap("Mcdavid1")}},
        {"Pufridge->solve", {took("InvKkey"), "Boxeshit"}},
        {"Soyhit->click", {took("InvSoy")}},
        {"Knifehit->click", {took("InvKnife")}},
        {"Papercuphit->click", {took("InvPapercup")}},
        {"Breakglass->click", {reached("Kitchen", "Breakglass", 3)}},
        {"Burgerhit->click", {took("InvBurger")}},
        {"Remotehit->click", {took("InvRemote")}},
        {"Puicecream->solve", {opened("Icecream2", "Icemachine", "InvIce"), "Icemachine"}},
        {"Icemachine->click", {took("InvIce")}},
        {"Silvertoken->click", {took("InvStoken")}},
        {"Putv->solve", {took("Inv555"), "Tvhit"}},
        {"Putornphoto->solve", {took("InvRkey"), "Gifty"}},
        {"Mirrorhit->click", {reached("Restroomin", "Mirrorhit")}},
        {"Pusuitcase->solve", {reached("Restroomin", "Suitcase"), "Suitcase"}},
        {"Suitcase->click", {took("InvQuarter")}},
        {"Puphonebox->solve", {reached("Restroomout", "Payphonehit"), "Payphonehit"}},
        {"Puphone->solve", {took("Inv5456"), "Payphonehit"}},
        {"Puelectrocash->solve", {reached("Electroshop", "Electrocash"), "Electrocash"}},
        {"Electrocash->click", {took("InvOuija")}},
        {"Pumario->solve", {reached("Comicshop", "Mariobox"), "Mariobox"}},
        {"Mariobox->click", {reached("Comicshop", "Mariobox", 3)}},
        {"Faxhit->click", {took("InvFaxpage")}},
        {"Lsdeadguy->click", {took("InvDeadnote")}},
        {"Pucomiccash->solve", {opened("Comicshop", "Comicscash", "InvCskey"), "Comicscash"}},
        {"Comicscash->click", {took("InvCskey")}},
        {"Wrenchhit->click", {took("InvWrench")}},
        {"Pubridges->solve", {reached("Comicstorage", "Scabinet"), "Scabinet"}},
        {"Pupostcardpuzzle->solve", {took("InvPostcard"), "Scabinet"}},
        {"Frosty->click", {took("InvMap")}},
        {"Puclaw->solve", {reached("Arcade2", "Superclaw"), "Superclaw"}},
        {"Superclaw->click", {took("InvChocolate")}},
        {"MGairducts->solve", {[] { return qb::ENUM::vent; }}},
        {"Printer->click", {took("InvTicket")}},
        {"Tostairs->click", {reached("Theaterlobby", "Tostairs")}},
        {"Pustairs->solve", {reached("Stairs", "Stairscabinet"), "Stairscabinet"}},
        {"Stairscabinet->click", {took("InvKernel")}},
        {"Pupcabinet->solve", {reached("Pbooth", "Pcabinet"), "Pcabinet"}},
        {"Pcabinet->click", {took("InvPot")}},
        {"Pusdoor->solve", {reached("Security1", "Securitydoor"), "Securitydoor"}},
        {"Goldtokenhit->click", {took("InvGtoken")}},
        {"Zoktarmachine->click", {took("InvZoltarnote")}},
        {"PustaffmachineA->solve",
         {[] { return sight::usedUp("InvZoltarnote") || sight::stateOf("Arcadestaff", "Staffmachine") >= 2; },
          "Staffmachine"}},
        {"PustaffmachineB->solve", {reached("Arcadestaff", "Staffmachine"), "Staffmachine"}},
        {"Staffmachine->click", {took("InvCable")}},
        {"Puphone2->solve", {sight::isPartTwo, "Phonehit"}},

        {"Oldchinese->click", {onMap("Chinatown")}},
        {"Spaad->click", {onMap("Spaenterance")}},
        {"Mughit->click", {took("InvMug")}},
        {"Pudomino->solve", {took("InvCoffeeb"), "Chinasit"}},
        {"Tipjar->click", {took("InvGumcoin")}},
        {"PuspacontrolA->solve", {reached("Spaht", "Hottubhit"), "Spacontrol"}},
        {"InvCoffeecup->Chinaguy", {took("InvCkey")}},
        {"Ipflyer->click", {onMap("Irishpub")}},
        {"Emptycuphit->click", {took("InvEmptycoffee")}},
        {"Pubsafe->solve", {reached("Irishpub", "Bsafe"), "Bsafe"}},
        {"Bsafe->click", {took("InvTp")}},
        {"Plankhit->click", {took("InvPlank")}},
        {"Punurikabe->solve",
         {[] { return sight::stateOf("Candyshop", "Takegum") > 0 || sight::took("InvGum"); }, "Nurikabehit"}},
        {"Takegum->click", {took("InvGum")}},
        {"Puelevator->solve", {reached("Evilentrance", "Elevator"), "Elevator"}},
        {"Pugreensafe->solve", {reached("Basement", "Bsafehit"), "Bsafehit"}},
        {"Bsafehit->click", {took("InvVacuum")}},
        {"Securitydoor->click", {[] { return sight::screen() == "FinalscreenE"; }}},
    };
    return all;
}

/// The two sides of a step's arrow.
std::pair<std::string, std::string> sidesOf(const HintStep& step)
{
    const std::size_t arrow = step.id.find("->");
    return {step.id.substr(0, arrow), step.id.substr(arrow + 2)};
}

/// Where the steps before it were taken, which is where a place that it opens is found.
std::vector<std::string> placesBefore(const HintStep& step)
{
    std::vector<std::string> places;
    for (const std::string& parent : step.parents) {
        const std::vector<HintStep>& steps = qb::MobileMain::HINTS();
        const auto before = std::ranges::find(steps, parent, &HintStep::id);
        if (before != steps.end() && before->place())
            places.push_back(before->place().shortName());
    }
    return places;
}

void act(Visitor& visitor, const HintStep& step)
{
    const auto [subject, object] = sidesOf(step);
    if (subject == "MGairducts") {
        // Wherever he is in them, the turns are counted from the entrance.
        visitor.goTo("Icestaff");
        visitor.goTo(subject);
        crawlThroughDucts(visitor);
        return;
    }
    if (sight::popupName() != subject)
        visitor.closePopup();
    if (step.place())
        visitor.goTo(step.place().shortName(), placesBefore(step));
    else if (!sight::room())
        visitor.goTo("Office"); // The map hides the strip.
    if (isDone(step))
        return;
    if (object == "solve") {
        const char* opener = rules().at(step.id).opener;
        // Whoever has guessed the staff machine's first code still gets the note with it afterwards.
        if (subject == "PustaffmachineA" && sight::popupName() != subject)
            visitor.tapThing(opener);
        else
            visitor.open(opener, subject);
        solveOpenPuzzle(visitor);
    } else if (object == "click") {
        visitor.tapThing(subject);
    } else if (step.place()) {
        visitor.use(subject, object);
    } else {
        visitor.combine(subject, object);
    }
}

} // namespace

std::span<const HintStep> stepsOfThisPart()
{
    const std::vector<HintStep>& steps = qb::MobileMain::HINTS();
    const auto border = std::next(std::ranges::find(steps, kEndOfPartOne, &HintStep::id));
    return sight::isPartTwo() ? std::span(border, steps.end()) : std::span(steps.begin(), border);
}

bool isDone(const HintStep& step)
{
    const auto rule = rules().find(step.id);
    return rule == rules().end() ? sight::usedUp(sidesOf(step).first) : rule->second.done();
}

std::vector<const HintStep*> stepsOpen()
{
    std::vector<const HintStep*> open;
    std::set<std::string> waiting;
    for (const HintStep& step : stepsOfThisPart()) {
        if (std::ranges::any_of(step.parents, [&](const std::string& parent) { return waiting.contains(parent); })) {
            waiting.insert(step.id);
        } else if (!isDone(step)) {
            waiting.insert(step.id);
            open.push_back(&step);
        }
    }
    return open;
}

void take(Visitor& visitor, const HintStep& step)
{
    act(visitor, step);
    if (!isDone(step))
        throw Stuck("nothing came of it");
}

} // namespace walkthrough
