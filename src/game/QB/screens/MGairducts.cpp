/*
 * Describes the ducts as a table of junctions and reacts to the maze's events. Each CHANGE goes to
 * moved, which remarks on the dead end, and DONE goes to through, which records the solution and
 * leads on to Security1. The exit made in build goes back to Icestaff.
 */
#include "framework/QuestV2/helpers/Maze.h"
#include "game/Rooms.h"

namespace qb {

/// The air ducts between the parlour's staff room and the security room.
class MGairducts : public Maze {
public:
    MGairducts() : Maze(Asset{"MGairducts_GD"}, ducts())
    {
        listen(ScreenEvent::CREATE, &MGairducts::build);
        listen(HelperEvent::CHANGE, &MGairducts::moved);
        listen(HelperEvent::DONE, &MGairducts::through);
    }

private:
    static constexpr Asset FORWARD{"Fwdmg_GD"};
    static constexpr Asset LEFT{"Mgleft_GD"};
    static constexpr Asset RIGHT{"Mgright_GD"};
    static constexpr int kDeadEnd = 5;

    // Junctions count from 1, so the third entry is junction 3: left leads to 4, right to the dead
    // end. The fifth entry is empty because kDeadEnd is 5, and the wrong turns share it. The way
    // through at the forks 3, 7, 10, 13, 16 and 19 is left, left, right, left, right, right.
    // Adding an entry before the fifth would shift these numbers.
    static std::vector<std::vector<Way>> ducts()
    {
        return {
            {{FORWARD, 2}},
            {{FORWARD, 3}},
            {{LEFT, 4}, {RIGHT, kDeadEnd}},
            {{FORWARD, 6}},
            {},
            {{FORWARD, 7}},
            {{LEFT, 8}, {RIGHT, kDeadEnd}},
            {{FORWARD, 9}},
            {{FORWARD, 10}},
            {{LEFT, kDeadEnd}, {RIGHT, 11}},
            {{FORWARD, 12}},
            {{FORWARD, 13}},
            {{LEFT, 14}, {RIGHT, kDeadEnd}},
            {{FORWARD, 15}},
            {{FORWARD, 16}},
            {{LEFT, kDeadEnd}, {RIGHT, 17}},
            {{FORWARD, 18}},
            {{FORWARD, 19}},
            {{LEFT, kDeadEnd}, {RIGHT, kWayOut}},
        };
    }

    void build() { createScreenConnectorNew(Asset{"Exitmg_GD"}, classOf<Icestaff>()); }

    void moved(const HelperEvent& event)
    {
        // std::get throws if the id holds something other than an int, so CHANGE has to carry a
        // junction number.
        if (std::get<int>(event.id) == kDeadEnd)
            createSingleDialog("zodida39");
    }

    void through()
    {
        removeEventListener(HelperEvent::CHANGE, *this, &MGairducts::moved);
        removeEventListener(HelperEvent::DONE, *this, &MGairducts::through);
        // Icestaff::vent reads this flag to skip the maze on later visits. It has to be set, since
        // the map is used up just below.
        ENUM::vent = true;
        consume(art::InvMap);
        HintSystem::progress("MGairducts->solve");
        switchToOther(classOf<Security1>());
    }
};

const ClassRegistration<MGairducts, Maze> registration("QB.screens::MGairducts");

} // namespace qb
