// The source text of the game. The comment over a line says where it is shown and what it has to tell the
// player; the key names its speaker. docs/translating.md has the cast and the rules.
#include "game/QB/langs/Languages.h"

namespace qb {
namespace {

const ClassRegistration<English, LangBase> registration("QB.langs::English");

// clang-format off
constexpr LangBase::Entry kTexts[] = {
    // --- Labels
    // unused; caption of a finishing time
    {"time", "Your time"},
    // unused; a play button
    {"start", "Play"},
    // button
    {"settings", "Settings"},
    // button
    {"moregames", "More Games"},
    // button
    {"mainmenu", "Main Menu"},
    // unused; a button
    {"walkthrough", "Walkthrough"},
    // label of a switch
    {"music", "MUSIC"},
    // label of a switch
    {"sfx", "SOUND EFFECTS"},
    // label of a switch
    {"dub", "VOICE OVER"},
    // button
    {"restart", "Reset Progress"},
    // the question before a reset
    {"beforereset", "Resetting deletes all of your progress so far. Are you sure?"},
    // button that shows a hint picture
    {"watch", "Watch Hint"},
    // button
    {"close", "Close"},
    // label beside a flag
    {"lang", "Language"},
    // button
    {"start1", "Play Part 1"},
    // button
    {"start2", "Play Part 2"},

    // --- Stock replies
    // any item on any wrong thing, or a tap that does nothing
    {"doesntwork_zodida", "It was a theory. It was a bad one."},
    // a wrong item offered to any man
    {"hedwant_zodida", "He wouldn't want that. I barely do."},
    // a wrong item offered to the fortune teller
    {"shedwant_zodida", "She foresees not wanting that."},
    // any man whose business is done
    {"nothinghim_zodida", "He and I have run out of words."},
    // the fortune teller, afterwards
    {"nothingher_zodida", "She already knows I have nothing to say."},
    // unused
    {"noreason_zodida", "I'd need a motive for that."},

    // --- Office
    // the exit, before reading the cards on the desk
    {"zodida1", "Not without a lead. Those cards on my desk might be one."},
    // the water cooler; it needs a cup
    {"zodida4", "The cooler only does boiling. I need a cup."},
    // he has filled the cup
    {"zodida5", "One cup of hot water. It could melt a heart, or something smaller."},
    // he takes a hammer from the drawer
    {"zodida6", "My hammer. It asks the hard questions."},

    // --- The Last Bite: counter
    // puzzle solved; gives the kitchen key
    {"david4", "Wow. Here's the key. This is my excited face."},
    // to the bored clerk
    {"zodida7", "Zodida, detective. See anything strange tonight?"},
    // the clerk
    {"david1", "Welcome to The Last Bite. No."},
    // to the clerk
    {"zodida8", "There's shouting in your kitchen."},
    // he claims, fluently, not to speak the language of this table
    {"david2", "I do apologize, sir, but regrettably I don't speak a single word of English."},
    // to himself; points at the boxes
    {"zodida9", "His story holds up. Unlike those boxes."},
    // tapping the boxes
    {"zodida10", "These boxes are dripping."},
    // the deal
    {"david3", "They go in the freezer. Make them fit and you can have the kitchen key. Or my job."},
    // the puzzle opens
    {"zodida11", "Just the key."},

    // --- Stock replies
    // any locked door; it needs a key
    {"zodida12", "Locked. Somewhere, a key is laughing."},

    // --- The Last Bite: back room
    // taking the remote; opens the electronics shop
    {"zodida13", "A remote from Shock Value, the electronics shop. Somewhere, a television is stuck on one channel."},
    // handing over the burger
    {"zodida15", "Your order. The cook gave it everything."},
    // at every tap afterwards; he wants chocolate
    {"fat5", "Now, a little chocolate would round off the evening."},
    // unused
    {"fat6", "I shall mention you in my review."},
    // to the guest
    {"zodida14", "Been waiting long?"},
    // he wants a burger
    {"fat1", "Since Tuesday. The suspense is exquisite. But if you should meet a burger, do send it my way."},
    // handing over the chocolate
    {"zodida16", "Chocolate. I caught it myself."},
    // he gives a screwdriver
    {"fat7", "Dark, bitter and slightly dented, like you. Five stars. Please accept this screwdriver."},
    // on being given a screwdriver, and elsewhere a key
    {"zodida17", "Thank you. There is room in the coat."},

    // --- The Last Bite: kitchen
    // taking soy sauce
    {"zodida18", "Soy sauce. Black as ink."},
    // taking a knife
    {"zodida19", "A knife. The only sharp one in this mall."},
    // taking a paper cup
    {"zodida20", "A paper cup. Empty, like my calendar."},
    // a button behind glass; it needs a hammer
    {"zodida21", "The stop button is behind glass. I need something blunt."},
    // the machine has flung the cook through the roof
    {"zodida22", "Someone swapped the wires. He apologized all the way up."},
    // taking the burger
    {"zodida23", "His last order. Somebody should eat it."},
    // at later taps
    {"burger4", "The red button, sir. Sorry again."},
    // his greeting to the trapped cook, and elsewhere to the comic-shop keeper
    {"zodida24", "You look like a man with a problem."},
    // the cook, caught in his machine
    {"burger1", "Sorry for the wait, sir! I slipped, and the machine has got my apron."},
    // the cook
    {"burger2", "And some of my trousers."},
    // to the cook
    {"zodida25", "Did you see who wet the floor?"},
    // what to do
    {"burger3", "No, but it was beautifully mopped. Could you press the stop button? No rush."},

    // --- Cold Comfort: front
    // a pipe above the frozen man; it needs a wrench
    {"zodida26", "A hot water pipe. It needs a wrench."},
    // the frozen man
    {"zodida29", "Frozen solid, and holding a map. A cold case."},
    // the cup of hot water on him
    {"zodida30", "One cup won't do. He needs the whole pipe."},
    // taking the map
    {"zodida31", "A map of the air ducts. He was planning to leave early."},

    // --- Stock replies
    // a wrong key in any door
    {"zodida33", "Right idea. Wrong key."},

    // --- Cold Comfort: back, staff room, ducts
    // taking ice from the machine; it needs hot water
    {"zodida35", "A key in a block of ice. It needs a warm drink."},
    // a vent; it needs a screwdriver
    {"zodida36", "Four screws between me and that vent."},
    // the open vent; he needs the map
    {"zodida37", "Not without a map. People get old in there."},
    // taking a silver token; opens the arcade
    {"zodida38", "A silver token from the arcade. Nobody leaves one of these behind by choice."},
    // a dead end in the ducts; Thataway is a navigation app
    {"zodida39", "Dead end. Thataway says I have arrived. I'd better back out and read the map."},

    // --- Security
    // a slot; it needs the memory card
    {"zodida40", "A slot for a memory card."},
    // the telephone; it needs a cord
    {"zodida41", "No cord. No cord, no police."},
    // taking what the printer made; opens the cinema
    {"zodida121", "The camera caught a mop, and a dropped cinema ticket. This copy should get me in."},
    // taking a gold token
    {"zodida32", "A gold token. The arcade's finest."},
    // a second door
    {"zodida42", "It needs a key card. Not my department."},
    // any item on Clive
    {"zodida123", "He'd only clean it."},
    // to the killer
    {"zodida43", "Clive the Cleaner. The signs were all there."},
    // Clive, soft and wounded
    {"murderer1", "Thirty years I mopped these floors. And every one of them walked across while it was wet. I did put out a sign."},
    // what to do next
    {"zodida44", "Stay there. I'm going to find a phone that works."},

    // --- The gift shop
    // at later taps
    {"zodida53", "He wants his postcard. Try the comic shop."},
    // to the owner, tied up in ribbon
    {"zodida45", "Are you the owner, or a present?"},
    // through a gag; stage direction
    {"gifty1", "[muffled] Help me, please!"},
    // it needs a knife
    {"zodida46", "Tied up tight. I need a knife."},
    // freed
    {"gifty2", "Bless you! My wrapping machine went mad. And look, it tore up the photo of my granddaughter!"},
    // he offers to mend it
    {"zodida47", "Hand it over. I put things together for a living."},
    // the photo is mended
    {"zodida48", "One granddaughter, in eleven pieces or fewer."},
    // the owner
    {"gifty3", "My little Dot! Isn't she the image of me?"},
    // to the owner
    {"zodida49", "She has both of your teeth."},
    // he gives the restroom key
    {"gifty4", "Take the key to the restrooms. It's the highest honor in this mall."},
    // back from the map
    {"zodida51", "Did you see who did this?"},
    // the deal
    {"gifty5", "My camera did. But I can't think while my rarest postcard is missing. I suspect the comic shop."},
    // he accepts
    {"zodida52", "A postcard. Wish it were here."},
    // handing over the postcard
    {"zodida54", "Greetings from the storage room."},
    // he gives a memory card
    {"gifty6", "The Quellbrook parking lot at sunset! Here, take the card from my camera."},
    // it needs a reader
    {"zodida55", "A memory card. Security will have a slot for it."},

    // --- The restroom corridor
    // a rocket ride with a pixel alien on it, the clue for the phone's box
    {"zodida56", "Nice alien. I'd know him square by square."},
    // the pay phone; a puzzle opens
    {"zodida57", "The phone is dead too. Let's look inside."},
    // the working phone, before the call and after it
    {"zodida58", "It wants a coin for every call."},
    // the phone has been wrecked behind his back
    {"zodida63", "Smashed, then polished. Someone is following me."},

    // --- The restroom
    // opening the suitcase
    {"zodida64", "A whole suitcase for one coin. Phone money."},
    // reading the steamed mirror; only the digits
    {"zodida65", "5749!"},
    // the hand drier
    {"zodida66", "Hot enough to cook on."},
    // bare corn kernels on the drier; they need a pot
    {"zodida67", "They'd go everywhere. I need a pot."},
    // the empty toilet, afterwards
    {"zodida74", "If you can hear me, head for the sea."},
    // to a man stuck in a toilet
    {"zodida71", "Stay calm, sir. I'll get you out."},
    // he reaches for the flush
    {"zodida72", "I'll just hold on to this handle."},
    // the man has been flushed away
    {"zodida73", "Well, he's out."},

    // --- The arcade
    // a token machine
    {"zodida75", "Out of order. I'll have to find my own."},
    // the fortune machine; it needs a gold token
    {"zodida76", "The Great Maybe. Gold tokens only."},
    // the silver token on it
    {"zodida77", "It wants gold. The future has standards."},
    // taking its note
    {"zodida122", "My fortune is six digits. For staff only."},
    // the Stone Mouth, tapped or offered anything
    {"zodida79", "The Stone Mouth prints the truth. It's out of ink."},
    // the Stone Mouth, refilled
    {"zodida80", "It has ink. Now it wants a silver token."},
    // taking chocolate from the claw machine
    {"zodida84", "Chocolate. The first thing I ever won."},
    // a sign
    {"zodida85", "It says this tank feeds the Stone Mouth. Any black liquid will do."},
    // the ink tank
    {"zodida86", "Dry. It needs something black and runny."},
    // first entering the staff room
    {"zodida87", "Staff only. There's a lot less staff now."},
    // the tank, afterwards
    {"zodida90", "Full, and lightly salted."},
    // taking a telephone cord from the staff machine
    {"zodida78", "A phone cord. The security room is missing one."},

    // --- Shock Value, the electronics shop
    // taking a spirit board from the till; opens the comic shop
    {"zodida91", "A spirit board, on hold for the comic shop. I deliver."},
    // the big television; it needs the remote
    {"zodida92", "No power button. It only listens to a remote."},
    // the tuned television shows an advert; keep the digits
    {"zodida93", "A commercial. Locked out of your cash register? Call Tillwell on 6874815. I'll write that down."},
    // at later taps; keep the digits
    {"zodida94", "Still Tillwell. Still 6874815."},
    // the victim
    {"zodida95", "The salesman. He finally got on television."},
    // the remote on the victim
    {"zodida96", "Forty channels, and he's dead on all of them."},

    // --- The comic shop and its storage room
    // taking a note from the dead assistant
    {"zodida100", "Mint condition. And he left a note."},
    // the keeper, at the first visit
    {"comic1", "It's Kevin! The bagging machine got him! It was ghosts. Or lizards. Or ghost lizards!"},
    // to the keeper
    {"zodida98", "Or the wet floor."},
    // the keeper
    {"comic2", "That's what they want you to think!"},
    // to the keeper
    {"zodida99", "I'd like to see your storage room."},
    // what is missing
    {"comic3", "The key is in the register, and Kevin took the password to the other side!"},
    // at a tap; he wants the spirit board
    {"comic4", "If only my spirit board had come. We could just ask him!"},
    // to the keeper; keep the digits
    {"zodida101", "Have you tried 6342?"},
    // the keeper
    {"comic5", "It only takes letters. Numbers are how they track you."},
    // handing over the spirit board
    {"zodida102", "One spirit board. Dead not included."},
    // he gives a note about the toy box
    {"comic6", "Yes! But the pointer is locked in my Captain Block box. Here's my reminder. You just count!"},
    // the toy box is open
    {"zodida103", "Found your pointer."},
    // the keeper
    {"comic7", "Dim the lights! Think dead thoughts!"},
    // taking a wrench
    {"zodida104", "A wrench. Good for making pipes talk."},
    // the cabinet holds the postcard in strips
    {"zodida105", "The postcard. It has been through the shredder."},
    // the postcard is mended
    {"zodida50", "Good as new. The old man will cry."},

    // --- The cinema
    // the dead box-office clerk
    {"zodida109", "The box office clerk. She got wrapped up in her work."},
    // at later taps
    {"zodida112", "No ticket, no mercy."},
    // the usher, when the entrance is tapped
    {"cinema1", "Halt! Show me your documents."},
    // to the usher
    {"zodida108", "The place is empty."},
    // he wants a ticket
    {"cinema2", "Thanks to me. No ticket, no entry."},
    // to the usher
    {"zodida110", "Where can I buy a ticket?"},
    // the usher
    {"cinema3", "At the box office, from the clerk."},
    // to the usher
    {"zodida111", "The clerk is dead."},
    // the usher
    {"cinema4", "Then expect delays."},
    // handing over the ticket
    {"zodida113", "One adult. Purpose of visit, murder."},
    // he lets him in
    {"cinema5", "All in order. Welcome to the cinema. Do not try to settle here."},
    // the dead popcorn vendor
    {"zodida114", "The popcorn man has popped. And the whole batch tastes of floor soap."},
    // the pot or the corn on his machine; try other heat
    {"zodida115", "That machine is taken. I need other hot air."},
    // at later taps
    {"manager4", "Popcorn, man! I am fading!"},
    // any other item
    {"manager7", "Is that popcorn? It is not. Remove it."},
    // the manager, afterwards
    {"zodida118", "He's in a better place. The bucket."},
    // the manager, at the first visit
    {"manager1", "You there! I own this mall. More or less. Where is my popcorn?"},
    // to the manager
    {"zodida116", "Your staff are being murdered."},
    // the manager
    {"manager2", "Yes, it's dreadful, the service has collapsed. I know a secret about it, too."},
    // the deal
    {"manager3", "But I cannot possibly remember it without popcorn."},
    // given the popcorn
    {"manager5", "At last! Warm, light, with a hint of hand soap."},
    // to the manager
    {"zodida117", "The secret."},
    // he gives a note
    {"manager6", "Someone is living behind the locked door in security. The password is in this note. Pardon the grease."},
    // taking corn kernels from a cabinet
    {"zodida119", "Corn kernels. All they need is a pot and some heat."},
    // taking a pot from a cabinet
    {"zodida120", "A pot. Made for corn, by the smell."},

    // --- Labels
    // heading
    {"finalA1", "THANK YOU FOR PLAYING PART 1"},
    // heading
    {"finalA2", "THANK YOU FOR PLAYING!"},
    // under that heading
    {"finalB", "What would you like to do next?"},
    // button
    {"rate", "RATE NOW"},
    // button
    {"offer", "Play Another Game"},
    // button
    {"goback", "Go Back"},

    // --- Part two: the mall again
    // the door to Clive's room, too early
    {"zodida132", "Clive is in there. I need something that can hold a ghost."},

    // --- The quarter's entrance and the basement
    // at later taps
    {"zodida135", "No egg roll, no deal."},
    // given the egg roll
    {"chinese3", "Ah. Crisp as autumn. The elevator is yours. No refunds."},
    // the elevator, too early
    {"chinese4", "The way down opens to the patient. And to paying customers."},
    // to the old curio dealer, at the first visit
    {"zodida133", "I need to arrest a dead man."},
    // the dealer
    {"chinese1", "The river does not chase the fish. But I have just the thing, downstairs, in the safe."},
    // to the dealer
    {"zodida134", "How much?"},
    // his price; opens the restaurant street
    {"chinese2", "Wisdom has no price. This has. One egg roll, from the Night Lantern. Fresh."},
    // the mirror
    {"zodida136", "Those digits are backwards. So is my tie."},
    // taking it from the safe; go back to security
    {"zodida137", "Clive's own vacuum cleaner. He never could resist it. Back to the security room."},

    // --- The alley, the sweet shop and the fortune teller
    // the passage to the fortune teller
    {"zodida138", "The fortune teller is past that crack."},
    // the crack; it needs a plank
    {"zodida139", "Too wide to jump. I need a plank."},
    // a gum machine; it needs a coin
    {"zodida142", "A gum machine. It takes one coin."},
    // the coin is in
    {"zodida143", "Any second now."},
    // nothing comes
    {"zodida144", "Empty. Robbed by a glass ball."},
    // opens the sweet shop
    {"zodida145", "The sticker says to complain at Sweet Nothings. I intend to."},
    // at later taps
    {"zodida148", "She needs a used coffee cup."},
    // at later taps
    {"zodida149", "Gum for an egg. It is written."},
    // to the fortune teller
    {"zodida146", "Nice hen. Does she do eggs?"},
    // she wants a used coffee cup
    {"fortune1", "Readings first, eggs later. Bring me an empty cup, with the coffee grounds still in it."},
    // to her
    {"zodida147", "I had a feeling you'd say that."},
    // given the gum; she gives the egg
    {"fortune5", "Strawberry, as foretold. Take the egg. You will sneeze on Thursday."},
    // taking the egg
    {"zodida150", "I'll clear my schedule."},

    // --- The spa and the pub
    // first entering the spa
    {"zodida151", "So relaxed. I'd better check for a pulse later."},
    // taking a coin from the tip jar
    {"zodida152", "One coin. Here's a tip, hide the jar."},
    // the tub starts to boil
    {"zodida155", "Now it's the biggest kettle in town."},
    // the tub, lukewarm
    {"zodida156", "Lukewarm. That panel could fix it."},
    // the beans on the lukewarm tub
    {"zodida157", "Too cold to brew. It has to boil."},
    // the boiling tub
    {"zodida158", "Boiling. All it lacks is beans."},
    // the tub of coffee
    {"zodida161", "A tub of coffee. I need a mug."},
    // filling the mug
    {"zodida162", "One real coffee. The restaurant should see this."},
    // the mug on the tub, too early
    {"zodida163", "That's not coffee. That's just bath."},

    // --- The restaurant
    // an advert, at every tap; opens the spa
    {"zodida164", "Still Waters Spa. The hottest tub in town."},
    // at later taps
    {"zodida168", "He wants to see a real cup of coffee."},
    // to the restaurant's owner
    {"zodida165", "One egg roll, please."},
    // the owner
    {"china1", "Kitchen's locked. The chef fell asleep, and I haven't slept in six days. One of us is doing it wrong."},
    // to the owner
    {"zodida166", "Have you tried coffee?"},
    // the deal
    {"china2", "There is no good coffee. It's a myth. Show me one real cup and you can have the key."},
    // he accepts
    {"zodida167", "Another missing person."},
    // showing the beans
    {"zodida169", "Exhibit A. Beans."},
    // the owner
    {"china3", "That's just a rumor of coffee."},
    // to the owner
    {"zodida170", "They're very good beans."},
    // what is missing
    {"china4", "Then add a lot of hot water, and find a mug."},
    // showing the coffee
    {"zodida171", "Coffee. Don't ask about the pot."},
    // he gives the kitchen key
    {"china5", "It exists. I can sleep now. Take the key, and give that to my chef."},
    // taking a mug
    {"zodida172", "A mug for an okay uncle. High praise."},
    // the domino champion
    {"sit1", "You. Hat. Do you play dominoes?"},
    // to the champion
    {"zodida173", "I mostly watch things fall over."},
    // the wager
    {"sit2", "Forty years unbeaten. Solve my table and you win my prize coffee beans."},
    // the puzzle opens
    {"zodida174", "Deal me in, or whatever it is."},
    // he gives the beans
    {"sit4", "I let you win. Take the beans. Rematch at dawn."},
    // taking the beans
    {"zodida175", "I'll retire undefeated."},
    // the sleeping chef
    {"zodida176", "Asleep on his feet. He needs coffee."},
    // at later taps
    {"zodida180", "He needs an egg. And a lie down."},
    // a flyer, at every tap; opens the pub
    {"zodida187", "The Tipsy Harp. Every good pub has a safe. I should pay my respects."},
    // afterwards
    {"chef5", "Take it to the old man while it's hot! I'm going to repaint the kitchen!"},
    // the chef, very fast
    {"chef2", "What do you want? Soup? Duck? A wedding?"},
    // to the chef
    {"zodida179", "One egg roll."},
    // he needs an egg
    {"chef3", "No eggs! The fortune teller has a hen! Go! Why are you still here?"},

    // --- The spa and the pub
    // first entering the pub
    {"zodida182", "An empty pub. The saddest crime scene yet."},
    // taking toilet paper from the safe
    {"zodida183", "Toilet paper. I know a restroom that needs it."},

    // --- Part two: the mall again
    // a voice from the shut stall, at the first visit
    {"restroom1", "Hello? Is that the same man as before?"},
    // to the stall
    {"zodida184", "How long have you been in there?"},
    // he needs toilet paper
    {"restroom2", "Since part one. There's no paper."},
    // handing over toilet paper
    {"zodida185", "Two ply. Straight from a safe."},
    // he gives a plank
    {"restroom3", "My hero! Have this plank. I've finished reading it."},
    // to the stall
    {"zodida186", "I won't ask how it ends."},
    // a bomb on his desk
    {"zodida188", "A bomb from Clive. He mopped the fuse."},

    // --- The alley, the sweet shop and the fortune teller
    // taking the gum
    {"zodida191", "One gumball. He'll wash up somewhere."},
    // at later taps; he mishears silence
    {"candy4", "No need to shout! Try the board!"},
    // the sweet-shop man, who mishears everything, at the first visit
    {"candy1", "Welcome! What can I get you?"},
    // to him
    {"zodida189", "Your machine owes me some gum."},
    // he mishears the word for gum
    {"candy2", "Your mum? Haven't seen her, sorry."},
    // to himself
    {"zodida190", "This could be a long night."},
    // at the first tap
    {"zodida192", "How do I get the gum?"},
    // he mishears, then tells what to do
    {"candy3", "A drum? No. But beat that board over there, and you win some gum."},

    // --- The comic shop and its storage room
    // rules of the bridges puzzle; one quoted term
    {"zodida106", "The dots with numbers are 'islands'. I have to join them all up with bridges."},
    // rules of the bridges puzzle
    {"zodida107", "Tap a red dot to build a bridge. Tap the bridge to double it, and again to remove it."},
    // rules of the bridges puzzle
    {"zodida97", "Each island needs as many bridges as its number."},

    // --- The arcade
    // unused
    {"zodida83", "So close. The claw has a weak handshake."},

    // --- Stock replies
    // a wrong code in any lock
    {"zodida34", "Wrong number. Story of my life."},

    // --- Office
    // the dated photo on the board; its date opens the drawer
    {"zodida2", "Opening day. I never forget that date."},
    // the calling cards, at every tap; opens two places
    {"zodida3", "The Last Bite for burgers, Cold Comfort for ice cream. Both had accidents. Both are still open."},

    // --- The restroom corridor
    // he dials the police too early
    {"zodida59", "Not yet. The police want a name."},
    // on the telephone, relentlessly cheerful
    {"rep1", "Thank you for calling Tillwell! How can I make your night wonderful?"},
    // on the telephone
    {"zodida60", "I need to open a dead man's cash register."},
    // on the telephone
    {"rep2", "Fantastic! For security, are you the owner?"},
    // on the telephone
    {"zodida61", "No."},
    // the code of the electronics shop's till; keep the digits
    {"rep3", "Thank you for your honesty! The factory code is 6342. Nobody ever changes it!"},
    // he notes it down
    {"zodida62", "I've had confessions that took more work."},

    // --- The arcade
    // heading of the code puzzle
    {"header", "***CRACK THE CODE***"},
    // four clue lines, each beside a guess
    {"inst", "One digit is correct and well placed\nTwo digits are correct but wrongly placed\nNothing is correct\nTwo digits are correct but wrongly placed"},

    // --- Labels
    // between the two parts
    {"borderinfo", "The case is not closed: follow Zodida to new places & the true ending of the story!"},
    // button
    {"continue", "Continue"},

    // --- The quarter's entrance and the basement
    // rules of the elevator's puzzle: a heading and three rules
    {"instPuelevator", "Please notice the rules:\nEvery row and column holds as many red lights as blue;\nNo more than two lights of one color may be side by side;\nEvery row and every column has a pattern of its own."},

    // --- The spa and the pub
    // the control panel
    {"zodida153", "A password. Even the water has secrets."},
    // the panel's question
    {"instPuspacontrolB", "Set the hot tub temperature to 100°C (212°F)?"},

    // --- Labels
    // answer
    {"yes", "YES"},
    // answer
    {"no", "NO"},

    // --- The spa and the pub
    // he answers it
    {"zodida154", "100°C. That sounds relaxing. Yes."},

    // --- The restaurant
    // rules of the domino puzzle
    {"sit3", "Swap the eight tiles on the right until all the ends that touch are matching."},

    // --- The alley, the sweet shop and the fortune teller
    // rules of the bomb board
    {"instPunurikabe", "The board of squares is on your right. Some squares hide bombs. Click a square with a bomb and you lose. Click a square without one and it shows how many of the neighboring squares hide bombs."},
    // he has uncovered a bomb
    {"zodida196", "Boom! There go my eyebrows."},

    // --- Opening
    // opening: the mall at night
    {"zodida124", "The Quellbrook Mall, after closing time. The rain came down like free samples."},
    // opening: photos of the accidents
    {"zodida125", "The staff keep dying. Silly accidents, each with their own machine."},
    // opening: a newspaper; names the game
    {"zodida126", "The papers call it the \"Quellbrook Hunt\". Three dead this week, and parking is still terrible."},
    // opening: the one thing they share
    {"zodida127", "And next to every body, a yellow wet floor sign."},
    // opening: the goal of part one
    {"zodida128", "The police say it's bad luck, and they won't come until someone names a killer. My name is Zodida. I have had an office in this mall for thirty years, and I have been waiting for a client the whole time."},
    // opening: he puts on his hat
    {"zodida129", "Nobody told me not to take the case. That was good enough."},

    // --- Security
    // calling the police
    {"zodida130", "Police? I have your killer."},
    // half asleep
    {"cop1", "It's four in the morning. Has he got a name?"},
    // on the telephone
    {"zodida131", "Clive the Cleaner. Bring handcuffs. Wipe your feet."},
    // half asleep
    {"cop2", "Clive? Funny. We had a dead guy called that. On our way."},
    // Clive, as the police arrive; stage direction
    {"murderer2", "[laughs softly] Oh dear. Mind the floor, officers."},

    // --- The comic shop and its storage room
    // the seance
    {"comic8", "Kevin! Speak to us from beyond!"},
    // nothing happens
    {"comic9", "Kevin, you are still on the clock."},
    // the fax machine starts
    {"comic10", "The fax! Of course! Only the dead still use it!"},

    // --- The arcade
    // pouring in soy sauce
    {"zodida88", "Ink, soy sauce. Who reads that closely?"},
    // it flows away down a hose
    {"zodida89", "Something next door just swallowed."},
    // his hand is in the mouth
    {"zodida81", "They say it bites liars. I feel fine."},
    // it prints a card
    {"zodida82", "Six arrows and a claw. The truth smells of soy."},

    // --- Cold Comfort: front
    // turning the wrench; stage direction
    {"zodida27", "[whistles] Just a quarter turn."},
    // a blast of steam
    {"zodida28", "That freed his hand. And my sinuses."},

    // --- The restroom
    // holding the pot of corn under the drier
    {"zodida68", "Hold the pot under here. Rub hands gently."},
    // popcorn erupts
    {"zodida69", "Everybody down!"},
    // afterwards
    {"zodida70", "Restroom popcorn. Nobody needs to know."},

    // --- The Last Bite: back room
    // he sniffs the burger
    {"fat2", "Ah. Notes of smoke, onion and mild panic."},
    // he bites
    {"fat3", "A bold bun. A pickle with something to prove."},
    // he has finished; stage direction
    {"fat4", "[burps] Four stars. Do take the remote control. I always tip in hardware."},

    // --- Part two: the mall again
    // the opening of part two
    {"zodida193", "The handcuffs fell straight through. Clive slipped on his own floor years ago, and never clocked out. For a ghost, I'd need the old quarter next door."},

    // --- The quarter's entrance and the basement
    // his face in the basement mirror; the clue for the safe
    {"chinese5", "The answer is behind you, and the mirror has it backwards. Also, the mirror is for sale."},

    // --- The alley, the sweet shop and the fortune teller
    // laying the plank
    {"zodida140", "One slip, and it's a long way down."},
    // the crack is ankle deep
    {"zodida141", "About four inches. Still."},
    // she reads the cup
    {"fortune2", "I see darkness. I see a great loss."},
    // she reads the cup
    {"fortune3", "It is your other sock. It is behind the radiator."},
    // she wants gum
    {"fortune4", "And I see you bringing me chewing gum. Then I see an egg."},

    // --- The spa and the pub
    // pouring in the beans
    {"zodida159", "One bag of beans. Serves four hundred."},
    // it brews
    {"zodida160", "Dark roast, with a hint of feet."},

    // --- The restaurant
    // holding the cup under his nose
    {"zodida177", "Rise and shine."},
    // he wakes
    {"chef1", "I can see every grain of rice!"},
    // the chef is a blur
    {"zodida178", "I may have overdone it."},
    // handing over the egg
    {"zodida181", "One egg. Be gentle."},
    // he cooks; stage direction
    {"chef4", "[chops furiously] Done! Next!"},

    // --- The end
    // facing the ghost
    {"zodida194", "Shift's over, Clive. I brought an old friend."},
    // switching on the vacuum cleaner
    {"zodida195", "You missed a spot."},
    // Clive, inside the dust bag
    {"unknown1", "Oh my. It's filthy in here. Every single inch."},
    // Clive, happy at last; the last line of the game
    {"unknown2", "And nobody to walk on it. This will take forever. How lovely."},
};
// clang-format on

} // namespace

English::English() : LangBase(kTexts) {}

} // namespace qb
