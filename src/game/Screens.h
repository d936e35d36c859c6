#pragma once

// Every screen of the game. Screens know each other only by `classOf`, so each is defined in its source file alone.

namespace vel {}

namespace qb {

using namespace vel;

// The frame around the play.
class Menu;
class Map;
class MapE;
class Finalscreen;
class FinalscreenE;

// The HUD and its panels.
class GeneralHud;
class HintSettings;
class LangSettings;
class ResetWindow;
class Moregamesscreen;
class ExpBorder;
class Languagescreen;
class LangConfirmWindow;

// The rooms of part one.
class Office;
class Mcdavid1;
class Mcdavid2;
class Kitchen;
class Icecream1;
class Icecream2;
class Icestaff;
class MGairducts;
class Electroshop;
class Comicshop;
class Comicstorage;
class Giftshop;
class Restroomout;
class Restroomin;
class Arcade1;
class Arcade2;
class Arcadestaff;
class Security1;
class Security2;
class Theateroutside;
class Theaterlobby;
class Theaterinside;
class Stairs;
class Pbooth;

// The rooms of part two.
class Security1E;
class OfficeE;
class RestroominE;
class Evilentrance;
class Basement;
class Evilgumball;
class Fortune;
class Candyshop;
class Chinatown;
class Chinaseating;
class Chinakitchen;
class Irishpub;
class Spaenterance;
class Spaht;

// Pop-ups.
class Puofficedrawer;
class Pusuitcase;
class Puicecream;
class Pustairs;
class Pumario;
class Pubsafe;
class Puphone;
class Puphone2;
class Pucomiccash;
class Puelectrocash;
class PustaffmachineA;
class PustaffmachineB;
class Pugreensafe;
class Puclaw;
class PuspacontrolA;
class PuspacontrolB;
class Pusdoor;
class Putv;
class Pupcabinet;
class Puphonebox;
class Pubridges;
class Puelevator;
class Punurikabe;
class Putornphoto;
class Pufridge;
class Pupostcardpuzzle;
class Pudomino;
class Puboard;
class Puznote;

// Cut-scenes.
class Csopening;
class Cssoy;
class Csfrosty;
class Csburger;
class Csmouth;
class CsHanddrier;
class Csseance;
class Csend;
class CsExpopening;
class Csmirrortalk;
class Csgum;
class Csfortune;
class Cscoffee;
class Csgivecoffee;
class Cseggroll;
class Csplank;
class Csexpend;

} // namespace qb
