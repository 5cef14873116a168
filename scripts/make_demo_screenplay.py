#!/usr/bin/env python3
"""Writes resources/demo/low-water.fountain, the demo production's feature script.

The story is laid down by hand below as a list of beats (location, time, who is
there, what happens, the lines that matter); the generator fills each beat out
to its length with action and dialogue drawn from hand-written pools, and adds
short link scenes (travel, establishing shots) between beats. A fixed seed
makes the output the same on every run, so the committed script can be
regenerated and compared:

    python3 scripts/make_demo_screenplay.py > resources/demo/low-water.fountain
"""

import random
import re
import sys

SEED = 19

TITLE_PAGE = """Title: Low Water
Credit: written for the Kestrix S demo production
Author: the Kestrix S developers
Draft date: 3 February 2025
"""

# Cue name -> how the others address that character in dialogue.
ADDRESS = {
    "MAREN": "Maren", "TOMAS": "Tomas", "IDA": "Ida", "BOLT": "Niamh", "HARGREAVE": "Inspector",
    "JONAH": "Jonah", "CALLUM": "Callum", "ELSPETH": "Elspeth", "LANE": "Mr Lane", "FROST": "Karen",
    "FATHER DONAL": "Father", "DR. SHAH": "Doctor", "GIL": "Gil", "RUTH": "Ruth", "WATTIE": "Wattie",
    "HAMISH": "Hamish", "BETH": "Beth", "SANDY": "Sandy", "MORAG": "Councillor", "LEWIS": "Lewis",
    "MRS. CRAIG": "Mrs Craig", "ARCHIE": "Archie", "KHANNA": "Raj", "NURSE FENWICK": "Nurse",
    "ANNIE": "Annie", "KIT": "Kit", "DUNCAN": "Duncan", "SKYE": "Skye", "AUCTIONEER": "sir",
    "TOURIST": "love", "COASTGUARD": "Harbour", "NEWSREADER": "", "RADIO": "",
}

# First appearance of each character: their introduction in the action.
INTRODUCTIONS = {
    "MAREN": "MAREN ASKEW (40s, harbourmaster, oilskin over a good jumper, never quite off duty)",
    "TOMAS": "TOMAS ASKEW (30s, Maren's younger brother, a grin that has got him out of most things)",
    "IDA": "IDA ASKEW (16, Maren's daughter, headphones, sharper than she lets on)",
    "BOLT": "SERGEANT NIAMH BOLT (50s, the town's only sergeant, patient as a heron)",
    "HARGREAVE": "DETECTIVE INSPECTOR OWEN HARGREAVE (40s, city coat, city shoes, already cold)",
    "JONAH": "JONAH REID (20s, deckhand, too proud for a hood)",
    "CALLUM": "CALLUM REID (60s, skipper of the Good Intent, hands like rope)",
    "ELSPETH": "ELSPETH REID (60s, Callum's wife, runs the chandlery and most of the town)",
    "LANE": "VICTOR LANE (50s, developer, a smile that arrives before he does)",
    "FROST": "KAREN FROST (30s, Lane's assistant, two phones, no illusions)",
    "FATHER DONAL": "FATHER DONAL (70s, parish priest, walks everywhere, knows everything)",
    "DR. SHAH": "DR. AMINA SHAH (40s, the cottage hospital's only doctor)",
    "GIL": "GIL MACRAE (50s, landlord of the Anchor, tea towel on his shoulder)",
    "RUTH": "RUTH MACRAE (50s, Gil's wife, the better half of the bar)",
    "WATTIE": "OLD WATTIE (80s, the last lighthouse keeper before the light went automatic)",
    "HAMISH": "HAMISH DOW (40s, lifeboat coxswain, steady as a bollard)",
    "BETH": "BETH DOW (20s, his niece, lifeboat crew, fastest knots on the coast)",
    "SANDY": "SANDY PIRIE (60s, fish merchant, counts everything twice)",
    "MORAG": "COUNCILLOR MORAG FINDLAY (50s, chains of office in her handbag)",
    "LEWIS": "LEWIS FINDLAY (16, Morag's son, Ida's oldest friend)",
    "MRS. CRAIG": "MRS. CRAIG (60s, teacher, has taught half the town and remembers all of it)",
    "ARCHIE": "ARCHIE (60s, ferryman, whistles when he is worried)",
    "KHANNA": "PC RAJ KHANNA (20s, new to the coast, notebook always open)",
    "NURSE FENWICK": "NURSE FENWICK (50s, brisk, kind when nobody is looking)",
    "ANNIE": "ANNIE (70s, newsagent, sells papers and opinions)",
    "KIT": "KIT SOMERVILLE (30s, commercial diver, salt in her hair for good)",
    "DUNCAN": "DUNCAN (40s, the postman, knows whose mail comes from where)",
    "SKYE": "SKYE (20s, barmaid at the Anchor, saving for a ticket south)",
    "AUCTIONEER": "AUCTIONEER (60s, gavel, bored)",
    "TOURIST": "TOURIST (30s, cagoule, map upside down)",
}

# Where the story happens: slug -> a few ways to open a scene there.
LOCATIONS = {
    "HARBOURMASTER'S OFFICE": [
        "Charts on every wall. A tide clock ticks. Rain runs down the window that looks onto the harbour.",
        "The kettle is on. The VHF radio hisses on its shelf. Mugs with other people's names on them.",
        "A desk buried in forms. Through the glass, the boats nod at their moorings.",
    ],
    "HARBOUR WALL": [
        "Stone, weed and rusted rings. The sea slaps at the foot of the wall.",
        "Gulls hold their ground on the bollards. Lobster pots are stacked three high.",
        "The wall curves out into grey water. At the end, the little green harbour light blinks.",
    ],
    "LIGHTHOUSE - LAMP ROOM": [
        "The great lens sits dark and dusty. Salt has crusted the storm panes.",
        "Brass fittings, a logbook open on the desk, a view of the whole coast.",
    ],
    "LIGHTHOUSE - STAIRS": [
        "A spiral of iron steps winding up into the dark.",
    ],
    "ASKEW HOUSE - KITCHEN": [
        "A narrow kitchen above the chandlery. A radio, a rota on the fridge, a dog bowl with no dog.",
        "Breakfast things nobody has cleared. The window steams over.",
    ],
    "ASKEW HOUSE - IDA'S ROOM": [
        "Posters, a laptop, a shelf of old trophies for swimming.",
    ],
    "THE ANCHOR": [
        "Low beams, brass, a fire that smokes when the wind is east. Fishermen in their usual corners.",
        "The pub is half full. A quiz sheet nobody has finished lies on the bar.",
        "After hours. Chairs on tables. One lamp over the bar.",
    ],
    "POLICE STATION - FRONT DESK": [
        "One desk, one kettle, one cell that is mostly used for storing bicycles.",
        "A noticeboard of lost dogs and ferry times. The phone rings and stops.",
    ],
    "POLICE STATION - INTERVIEW ROOM": [
        "A table, three chairs, a recorder that has seen better decades.",
    ],
    "FISH MARKET": [
        "Boxes of ice and silver fish under hard white lights. Hoses, rubber boots, shouting.",
        "The morning auction. Buyers with clipboards move along the rows.",
    ],
    "CHANDLERY": [
        "Rope, shackles, flares, oilskins. The smell of tar and coffee.",
    ],
    "GOOD INTENT - WHEELHOUSE": [
        "Instruments glow green. Spray hits the glass. The boat climbs and falls.",
        "The wheelhouse rocks at anchor. Charts held down with mugs.",
    ],
    "GOOD INTENT - DECK": [
        "Nets, winches, water sluicing across the boards.",
    ],
    "LIFEBOAT STATION": [
        "The orange lifeboat sits on her slipway. Boots and helmets on their pegs.",
        "A training board, a kettle, a photo wall of crews going back a century.",
    ],
    "COTTAGE HOSPITAL - WARD": [
        "Four beds, two of them empty. Machines tick.",
        "The ward at night. A single lamp at the nurses' station.",
    ],
    "COTTAGE HOSPITAL - CORRIDOR": [
        "Linoleum, a vending machine, a window onto the car park.",
    ],
    "CHURCH OF ST. BRIDE": [
        "Whitewashed walls, memorial plaques to men lost at sea, a model ship hanging from the roof.",
        "Candles gutter in the draught. The pews are empty.",
    ],
    "COUNCIL CHAMBER": [
        "Portraits of provosts. A long table, water jugs, a projector showing an architect's drawing.",
    ],
    "SCHOOL - CLASSROOM": [
        "Maps of the coast on the walls. Twenty teenagers, two of them awake.",
    ],
    "LANE'S HOTEL SUITE": [
        "The only suite in the Marine Hotel. A scale model of a new marina on the coffee table.",
        "Room service trays. Plans spread over the bed.",
    ],
    "MAREN'S CAR": [
        "The wipers fight the rain. Parking tickets and sweet wrappers on the dashboard.",
        "Engine running, heater roaring. The harbour lights through a fogged windscreen.",
    ],
    "COAST ROAD": [
        "A single-track road clinging to the cliffs. Sheep. Sea on one side, hill on the other.",
        "The road dips past a passing place and a bent sign: PORT KELLOCH 2.",
    ],
    "BEACH BELOW THE CLIFFS": [
        "Shingle and black rock. Kelp in heaps. The tide is a long way out.",
        "Wet sand shining all the way to the sea.",
    ],
    "THE FLATS": [
        "At low water the bay empties and the old village shows: stumps of walls, a well, a road going nowhere.",
        "Mud and pools and the ribs of a wreck. The sea is a line on the horizon.",
    ],
    "FERRY": [
        "The little island ferry shoulders through the chop. Cars chained on deck.",
    ],
    "REID HOUSE - PARLOUR": [
        "Good china nobody uses, photographs of boats, a clock that is always five minutes fast.",
    ],
    "NEWSAGENT": [
        "Papers, sweets in jars, fishing tackle, a rack of postcards of better weather.",
    ],
    "BOATYARD": [
        "Hulls on trestles. A half-painted name. Grinders and radios.",
    ],
    "CLIFF PATH": [
        "A muddy path along the cliff top, fenced with wire that would not stop a sheep.",
    ],
    "BUS SHELTER": [
        "A concrete shelter with one bench and a timetable nobody trusts.",
    ],
}

# Dialogue pools by subject. {other} is the character spoken to.
LINES = {
    "boat": [
        "She went out on the morning tide and nobody has seen her since.",
        "The Orla had a new radio. He'd have called if he could.",
        "Tomas knows these waters better than any of us.",
        "There's no wreckage. Boats don't just vanish, {other}.",
        "Somebody saw his lights off the point on Tuesday night. Somebody must have.",
        "He wasn't fishing. There were no nets aboard. I checked the yard.",
        "The coastguard called off the air search at four.",
        "If she went down, the current would bring something in by now.",
        "His mooring's empty. Every time I look out the window, it's empty.",
        "He fuelled up on Monday. Full tanks. That's three days at sea, easy.",
        "You don't take a boat like that past the skerries in the dark for fun.",
        "I keep listening to the radio like it owes me something.",
        "The Orla was never insured. He couldn't afford it.",
        "Who else knew he was going out?",
    ],
    "sale": [
        "Mr Lane wants the whole harbour, {other}. The wall, the market, the lot.",
        "A marina. Yachts. Flats with balconies nobody here can afford.",
        "The council votes on Thursday and half of them have already had dinner with him.",
        "He needs the harbour trust to sell, and the trust needs every signature.",
        "Tomas was the last one who wouldn't sign.",
        "There's money in it for everyone. That's what they keep saying.",
        "I read the plans. There's no fish market in them. There's a spa.",
        "You can't eat a view, {other}.",
        "Lane's lawyers have been through every deed in the county.",
        "Sell now and you're rich. Wait, and you're stubborn and poor.",
        "The bank wants its money by the end of the month.",
        "It isn't the harbour he wants. It's what's under the flats.",
        "The survey says the old pier's unsafe. Funny, it's stood two hundred years.",
    ],
    "police": [
        "I need to know where everyone was on Tuesday night.",
        "Nobody's under arrest, {other}. We're talking.",
        "The inspector's come up from the city. He'll want statements from all of you.",
        "It's a missing person until someone tells me it isn't.",
        "Your brother owed money to some serious people.",
        "Did he ever talk about the old village? About the flats?",
        "I've had three people in here this morning telling me three different stories.",
        "Write it down. All of it. Even the parts you think don't matter.",
        "A man who's lost at sea doesn't empty his bank account the day before.",
        "There's a receipt here for diving gear. Bought in his name.",
        "We found his phone. It was switched off at eleven minutes past one.",
        "I'm not from here. That's exactly why they sent me.",
        "In this town everybody knows everything and nobody saw anything.",
    ],
    "family": [
        "You don't get to decide that on your own, {other}.",
        "Mum would have known what to do.",
        "I'm not a child. Stop talking to me like I'm a child.",
        "He's my brother. I'm allowed to be angry with him.",
        "Eat something. Please. Just something.",
        "You always took his side. Always.",
        "When did you last sleep?",
        "I'm not going anywhere. Not till he's home.",
        "He taught me to row in that harbour. I was six.",
        "Don't tell me it'll be all right. You don't know that.",
        "We used to sit on the wall and count the lights coming in.",
        "Your dad would have been out there already, searching.",
        "I should have answered his call. I saw it ring and I didn't answer.",
    ],
    "storm": [
        "There's a gale coming in from the west by tonight.",
        "Glass is dropping like a stone.",
        "Nothing goes out past the wall in this, {other}.",
        "The forecast says force eight, gusting nine.",
        "Tide turns at six. After that the flats are under water.",
        "Spring tide tomorrow. Lowest of the year.",
        "The swell's coming round the point. Look at it.",
        "You can smell it, can't you? Weather.",
        "If the wind backs south we'll lose the slipway.",
        "Two hours of low water. That's all we get.",
    ],
    "secret": [
        "My grandfather said the old village had a church with a silver bell.",
        "There's something out on the flats that only shows at the lowest tides.",
        "The wreck's been there since the war. Nobody goes near it.",
        "Wattie kept the light for thirty years. He logged every boat that passed.",
        "It's in the logbook, {other}. Every night, in his own hand.",
        "Tomas found something out there. That's why he went back.",
        "There were men in the bay in the summer with equipment. Surveyors, they said.",
        "Some things are better left under the mud.",
        "The keeper's log stops in 1987. The pages after that are cut out.",
        "Why would anyone cut pages out of a lighthouse log?",
        "It was never about the fish, {other}. Or the harbour.",
        "He drew the same mark on every chart. Here. And here.",
    ],
    "town": [
        "Half the town's in the Anchor pretending not to talk about it.",
        "Annie says she saw a car on the coast road at two in the morning.",
        "Nobody's going to say anything to a man in a coat like that.",
        "People are frightened, {other}. Frightened people say stupid things.",
        "The ferry's been full all week. Reporters.",
        "There's a collection at the church for the lifeboat.",
        "They're saying he owed Sandy money too.",
        "You'd think the whole place was on the television.",
        "My mother said this town keeps its secrets in the walls.",
        "Every house on this street has lost someone to the sea.",
    ],
    "comfort": [
        "Come here. Sit down.",
        "You did everything you could, {other}.",
        "It's not your fault. Listen to me. It's not.",
        "I'll put the kettle on.",
        "Whatever happens, you're not on your own.",
        "He'd want you to sleep. You know he would.",
        "Tomorrow. We'll go out together tomorrow.",
        "I'm here. I'm not going anywhere.",
    ],
}

REPLIES = [
    "Aye.", "No.", "Since when?", "Don't.", "Say that again.", "And?", "I know.", "Who told you that?",
    "That's not what I asked.", "Maybe.", "You're sure?", "Go on.", "Of course he did.", "I'm listening.",
    "Not here.", "Not now, {other}.", "Is that right.", "Leave it.", "Prove it.", "It's possible.",
    "That's one way of putting it.", "You'd know.", "Right.", "Fine.", "Says who?",
]

PARENTHETICALS = [
    "(quietly)", "(not looking up)", "(beat)", "(to herself)", "(a little too fast)", "(softer)",
    "(sharp)", "(dry)", "(reading)", "(into the radio)", "(half a smile)", "(lowering her voice)",
    "(re: the window)", "(after a moment)",
]

# Things people do between lines. {a} is someone present, {b} another.
BUSINESS = [
    "{a} looks out at the water for a long moment.",
    "{a} sets down a mug without drinking from it.",
    "{a} and {b} exchange a look.",
    "{a} turns away.",
    "Silence. Somewhere a gull screams.",
    "{a} pulls a folded chart from a pocket and flattens it out.",
    "{b} doesn't answer. {a} waits.",
    "{a} checks a phone. Nothing.",
    "The radio crackles, then goes quiet.",
    "{a} rubs at tired eyes.",
    "{b} starts to speak, then thinks better of it.",
    "Rain drums harder. {a} raises a voice over it.",
    "{a} picks up a photograph: two kids on the harbour wall, squinting at the sun.",
    "{a} heads for the door, stops.",
    "{b} sits, suddenly, as if the floor had moved.",
    "A car passes outside, headlights sweeping the room.",
    "{a} takes a long breath.",
    "{b} folds both arms. Not moving.",
    "{a} writes something in a notebook and underlines it twice.",
    "The wind shoves at the walls.",
]

# Small link scenes between beats: (heading slug, type, action, optional cue and line).
LINKS = [
    ("EXT. PORT KELLOCH - HARBOUR", "The town wakes: a van unloads fish boxes, a dog trots along the quay, shutters go up."),
    ("EXT. PORT KELLOCH - HARBOUR", "Boats straining at their ropes. A loose tarpaulin cracks in the wind."),
    ("EXT. COAST ROAD", "MAREN'S CAR rattles along the cliff road, the sea far below."),
    ("EXT. COAST ROAD", "A police car crawls behind a tractor. No way past."),
    ("EXT. LIGHTHOUSE", "The white tower stands on its rock. The automatic light turns, indifferent."),
    ("EXT. LIGHTHOUSE", "Waves burst against the rock below the tower."),
    ("EXT. THE FLATS", "The tide runs out across the bay, uncovering the stumps of old walls."),
    ("EXT. THE FLATS", "The tide floods in over the flats, fast as a walking man."),
    ("EXT. MAIN STREET", "Wet slate roofs. A hand-written sign in the bakery window: PRAYERS FOR THE ORLA."),
    ("EXT. MAIN STREET", "Reporters with umbrellas outside the Anchor. A TV van blocks the street."),
    ("EXT. CHURCH OF ST. BRIDE", "The bell rings for evening Mass. Few come."),
    ("EXT. LIFEBOAT STATION", "The lifeboat doors stand open. Beyond them, grey sea."),
    ("EXT. MARINE HOTEL", "A black car with city plates is parked across two spaces."),
    ("EXT. CLIFF PATH", "A figure in a yellow oilskin walks the cliff top, stopping to look down at the bay."),
    ("EXT. BOATYARD", "Sparks from a grinder. A hull with ORLA II half painted on the bow."),
    ("EXT. FERRY TERMINAL", "The ferry noses into the slip. Passengers hurry off in the rain."),
]

# The story. Each beat: (INT/EXT, location, time, cast, size, action, key lines, subjects).
# size: S about a third of a page, M about a page, L about two, XL about three.
# Key lines are (cue, line) or (cue, parenthetical, line); a cue may carry (V.O.) or (O.S.).
BEATS = [
    ("EXT.", "THE FLATS", "DAWN", ["MAREN"], "M",
     "Low water. The bay is empty of sea. MAREN walks out across the mud in waders, a torch in one hand, following a line of boot prints that are not hers.",
     [("MAREN (V.O.)", "Twice a year the sea goes out further than it should. My grandmother called it the giving tide. You could walk to the old village and back, she said, if you knew when to turn."),
      ("MAREN (V.O.)", "My brother never knew when to turn.")], ["secret"]),
    ("INT.", "HARBOURMASTER'S OFFICE", "MORNING", ["MAREN", "HAMISH", "COASTGUARD (V.O.)"], "L",
     "Maren comes in soaked, drops the torch on the desk and grabs the radio handset.",
     [("COASTGUARD (V.O.)", "Port Kelloch harbour, this is coastguard. The air search has found nothing. We're standing it down."),
      ("MAREN", "(into the radio)", "One more pass along the skerries. Please."),
      ("HAMISH", "Maren. It's been three days.")], ["boat", "storm"]),
    ("EXT.", "HARBOUR WALL", "CONTINUOUS", ["MAREN", "JONAH", "CALLUM"], "M",
     "Maren strides out along the wall. JONAH and CALLUM are mending nets by the steps. They stop when they see her face.",
     [("CALLUM", "Nothing?"), ("MAREN", "They've stopped looking.")], ["boat", "town"]),
    ("INT.", "ASKEW HOUSE - KITCHEN", "MORNING", ["IDA", "MAREN"], "M",
     "IDA eats cereal standing up, headphones round her neck. Maren comes in and starts washing a clean mug.",
     [("IDA", "You were out on the flats again."), ("MAREN", "Eat your breakfast.")], ["family", "boat"]),
    ("EXT.", "MAIN STREET", "DAY", ["ANNIE", "DUNCAN", "IDA"], "S",
     "Ida walks to school through the drizzle. ANNIE sweeps the step of the newsagent. DUNCAN the postman leans on his bike.",
     [("ANNIE", "Any word, pet?"), ("IDA", "No.")], ["town"]),
    ("INT.", "SCHOOL - CLASSROOM", "DAY", ["MRS. CRAIG", "IDA", "LEWIS"], "M",
     "MRS. CRAIG points at a map of the bay. Ida stares at the empty mooring through the window. LEWIS slides her a note.",
     [("MRS. CRAIG", "The village of Kelloch Sands was lost to the sea in the great storm of 1821. Ida. Ida Askew. When was the village lost?"),
      ("IDA", "At low water you can still see the church.")], ["secret", "town"]),
    ("INT.", "LANE'S HOTEL SUITE", "DAY", ["LANE", "FROST"], "M",
     "LANE adjusts a tiny yacht on the marina model. FROST reads from a phone.",
     [("FROST", "The brother's still missing. The sister won't return calls."),
      ("LANE", "Then we'll go and see her. People like being visited.")], ["sale"]),
    ("INT.", "THE ANCHOR", "NIGHT", ["GIL", "RUTH", "SANDY", "CALLUM", "SKYE"], "L",
     "The pub is full and quiet. GIL pulls pints. RUTH and SKYE work the tables. SANDY holds court by the fire.",
     [("SANDY", "I'm only saying what everyone's thinking. Tomas Askew was in trouble."),
      ("CALLUM", "Say that again and you'll be drinking through a straw.")], ["town", "boat", "sale"]),
    ("EXT.", "HARBOUR WALL", "NIGHT", ["MAREN", "FATHER DONAL"], "M",
     "Maren sits at the end of the wall under the green light. FATHER DONAL lowers himself down beside her.",
     [("FATHER DONAL", "I brought a flask. It's mostly tea.")], ["comfort", "family"]),
    ("EXT.", "FERRY", "DAY", ["HARGREAVE", "ARCHIE"], "S",
     "HARGREAVE stands at the rail, green. ARCHIE whistles at the wheel.",
     [("ARCHIE", "First time on the island run?"), ("HARGREAVE", "Last time, with luck.")], ["police"]),
    ("INT.", "POLICE STATION - FRONT DESK", "DAY", ["BOLT", "KHANNA", "HARGREAVE"], "L",
     "BOLT feeds a fish tank. KHANNA is on the phone. Hargreave comes in, shaking water off his coat.",
     [("HARGREAVE", "Detective Inspector Hargreave."), ("BOLT", "We heard. The whole island heard."),
      ("KHANNA", "(hanging up)", "That was the bank. Tomas Askew took out eleven thousand pounds on Monday.")], ["police", "boat"]),
    ("INT.", "HARBOURMASTER'S OFFICE", "DAY", ["MAREN", "LANE", "FROST"], "L",
     "Lane fills the doorway, Frost behind him with a folder. Maren does not get up.",
     [("LANE", "Miss Askew. I'm so sorry about your brother."),
      ("MAREN", "He's not dead, Mr Lane. He's late.")], ["sale", "boat"]),
    ("EXT.", "FISH MARKET", "MORNING", ["SANDY", "JONAH", "AUCTIONEER", "ELSPETH"], "M",
     "The morning auction. The AUCTIONEER drones. Jonah hauls boxes. ELSPETH watches the prices like a hawk.",
     [("AUCTIONEER", "Haddock, six boxes, who'll start me?"), ("ELSPETH", "That's robbery, Sandy, and you know it.")], ["sale", "town"]),
    ("INT.", "POLICE STATION - INTERVIEW ROOM", "DAY", ["HARGREAVE", "MAREN", "BOLT"], "XL",
     "Hargreave sets a recorder on the table. Maren sits opposite, arms folded. Bolt leans by the door.",
     [("HARGREAVE", "Tell me about Tuesday."), ("MAREN", "I've told Niamh about Tuesday. Twice."),
      ("HARGREAVE", "Tell me.")], ["police", "boat", "family"]),
    ("INT.", "CHANDLERY", "DAY", ["ELSPETH", "IDA"], "M",
     "Elspeth counts flares into a box. Ida comes in out of the rain.",
     [("ELSPETH", "Shouldn't you be at school?"), ("IDA", "Shouldn't you be minding your own business?")], ["family", "town"]),
    ("EXT.", "LIGHTHOUSE", "DAY", ["WATTIE", "IDA"], "M",
     "WATTIE sits on an upturned fish box by the lighthouse door, whittling. Ida climbs the last of the path.",
     [("WATTIE", "You're Maren's girl. You've her walk."),
      ("IDA", "Uncle Tomas came to see you. Before. What did he want?")], ["secret", "family"]),
    ("INT.", "LIGHTHOUSE - LAMP ROOM", "CONTINUOUS", ["WATTIE", "IDA"], "M",
     "Wattie unlocks a cupboard and lifts out a stack of old logbooks tied with string.",
     [("WATTIE", "Every ship, every light, every night for thirty years.")], ["secret"]),
    ("INT.", "LIFEBOAT STATION", "EVENING", ["HAMISH", "BETH", "MAREN"], "L",
     "HAMISH and BETH hose down the boat. Maren stands at the top of the slipway.",
     [("MAREN", "I want to take her out. Tomorrow, at low water."),
      ("BETH", "To the flats? There's nothing out there but mud."),
      ("HAMISH", "It's not a lifeboat job, Maren. You know that.")], ["boat", "storm"]),
    ("INT.", "ASKEW HOUSE - IDA'S ROOM", "NIGHT", ["IDA", "LEWIS"], "M",
     "Ida and Lewis sit on the floor with one of Wattie's logbooks between them. Lewis holds a torch.",
     [("LEWIS", "Why would my mum's name be in a lighthouse log?")], ["secret", "family"]),
    ("INT.", "COUNCIL CHAMBER", "DAY", ["MORAG", "LANE", "ELSPETH", "GIL", "SANDY"], "XL",
     "A packed public meeting. MORAG chairs. Lane's marina glows on the projector screen.",
     [("MORAG", "Order. Order, please. Mr Lane has the floor."),
      ("LANE", "I'm not here to take your harbour. I'm here to save it."),
      ("ELSPETH", "From what? From us?")], ["sale", "town"]),
    ("EXT.", "THE FLATS", "DAY", ["MAREN", "KIT", "HAMISH"], "L",
     "The lowest tide of the year. Maren, Hamish and KIT walk out across the mud with probes and a metal detector.",
     [("KIT", "There. Under the weed. That's not a wall."),
      ("HAMISH", "That's a hull.")], ["secret", "storm", "boat"]),
    ("EXT.", "PORT KELLOCH - VARIOUS", "DAY", [], "montage", "", [], []),
    ("INT.", "MAREN'S CAR", "DAY", ["MAREN", "KIT"], "S",
     "Mud to the knees, both of them. The heater roars.",
     [("KIT", "It's the Orla's dinghy, Maren. I'd put money on it.")], ["boat"]),
    ("INT.", "POLICE STATION - FRONT DESK", "EVENING", ["BOLT", "KHANNA", "MAREN"], "M",
     "Maren drops a muddy outboard cowling on the desk. Khanna scrambles for evidence bags.",
     [("BOLT", "You moved it."), ("MAREN", "The tide would have moved it further.")], ["police", "boat"]),
    ("INT.", "THE ANCHOR", "NIGHT", ["GIL", "SKYE", "JONAH", "HARGREAVE"], "M",
     "After hours. Hargreave sits alone at the bar. Skye stacks glasses. Jonah comes in from the back.",
     [("SKYE", "We're closed."), ("HARGREAVE", "So's everyone in this town.")], ["town", "police"]),
    ("EXT.", "REID HOUSE", "NIGHT", ["JONAH", "CALLUM"], "S",
     "Callum waits on the doorstep in his slippers as Jonah comes up the lane.",
     [("CALLUM", "Where've you been?"), ("JONAH", "Out.")], ["family"]),
    ("INT.", "REID HOUSE - PARLOUR", "CONTINUOUS", ["JONAH", "CALLUM", "ELSPETH"], "L",
     "The parlour. Elspeth sets down the good china as if for visitors. Nobody sits.",
     [("ELSPETH", "The inspector was asking about you in the Anchor."),
      ("JONAH", "I was with Tomas on Monday night. I helped him load the boat.")], ["family", "police", "boat"]),
    ("INT.", "COTTAGE HOSPITAL - WARD", "DAY", ["DR. SHAH", "NURSE FENWICK", "WATTIE"], "M",
     "Wattie in a bed too big for him, drip in his arm. DR. SHAH checks his chart. NURSE FENWICK plumps a pillow without mercy.",
     [("DR. SHAH", "You walked four miles in a gale, Mr Watt."), ("WATTIE", "I've walked further in worse.")], ["comfort"]),
    ("INT.", "COTTAGE HOSPITAL - CORRIDOR", "DAY", ["MAREN", "DR. SHAH"], "S",
     "Maren hurries down the corridor. Dr. Shah meets her halfway.",
     [("DR. SHAH", "He's asking for you. Only you.")], ["comfort"]),
    ("INT.", "COTTAGE HOSPITAL - WARD", "CONTINUOUS", ["MAREN", "WATTIE"], "L",
     "Maren pulls a chair to the bed. Wattie grips her wrist with surprising strength.",
     [("WATTIE", "The pages. Your grandfather cut them out, not me. He made me swear."),
      ("MAREN", "Swear what, Wattie?")], ["secret", "family"]),
    ("EXT.", "CLIFF PATH", "DUSK", ["MAREN", "IDA"], "M",
     "Mother and daughter walk the cliff path, the bay below them turning gold.",
     [("IDA", "I took the logbook. I'm sorry. I didn't want you to stop me.")], ["family", "secret"]),
    ("INT.", "LANE'S HOTEL SUITE", "NIGHT", ["LANE", "FROST", "MORAG"], "M",
     "Morag sits on the edge of an armchair, coat on. Lane pours her a drink she doesn't take.",
     [("MORAG", "You told me nobody would get hurt."), ("LANE", "Nobody has, Morag. A man went fishing.")], ["sale", "secret"]),
    ("INT.", "HARBOURMASTER'S OFFICE", "NIGHT", ["MAREN", "HARGREAVE"], "L",
     "Maren works by lamplight, charts spread out. Hargreave knocks on the open door.",
     [("HARGREAVE", "I owe you an apology. Your brother didn't run."),
      ("MAREN", "I could have told you that on Monday.")], ["police", "boat", "secret"]),
    ("EXT.", "HARBOUR WALL", "NIGHT", ["MAREN", "HARGREAVE", "GIL (O.S.)"], "S",
     "They walk out into the wind. Laughter and a door banging from the Anchor behind them.",
     [("GIL (O.S.)", "Last orders, you heathens!")], ["town"]),
    ("INT.", "CHURCH OF ST. BRIDE", "DAY", ["FATHER DONAL", "IDA", "LEWIS"], "M",
     "Ida and Lewis find Father Donal polishing the memorial plaques.",
     [("FATHER DONAL", "The silver bell? Children's stories."),
      ("LEWIS", "Then why is there a photograph of it in your vestry?")], ["secret", "town"]),
    ("INT.", "BOATYARD", "DAY", ["JONAH", "KIT", "CALLUM"], "M",
     "The dinghy from the flats lies on trestles. Kit runs her hand along a split in the hull.",
     [("KIT", "That's not a rock. That was cut.")], ["boat", "police"]),
    ("INT.", "POLICE STATION - INTERVIEW ROOM", "NIGHT", ["HARGREAVE", "JONAH", "BOLT"], "XL",
     "Jonah, hands flat on the table. Hargreave turns a page of his notebook. Bolt brings tea.",
     [("HARGREAVE", "You loaded the boat. What did you load?"),
      ("JONAH", "Diving gear. A lifting bag. Rope. He said it was salvage."),
      ("BOLT", "Salvage of what, son?")], ["police", "boat", "secret"]),
    ("INT.", "NEWSAGENT", "DAY", ["ANNIE", "TOURIST", "DUNCAN"], "S",
     "The TOURIST holds up a postcard of the lighthouse. Annie rings it up. Duncan drops off a sack of mail.",
     [("TOURIST", "Is it true about the drowned village?"), ("ANNIE", "Depends who's paying for the story.")], ["town"]),
    ("INT.", "ASKEW HOUSE - KITCHEN", "NIGHT", ["MAREN", "IDA", "TOMAS (V.O.)"], "L",
     "Maren plays an old voicemail on speaker. Ida listens from the doorway.",
     [("TOMAS (V.O.)", "Mar, it's me. Don't be angry. I found it. Grandad was right. I'll be back by the morning tide. Don't tell anyone. Not even Niamh."),
      ("IDA", "You never said he called.")], ["family", "secret"]),
    ("EXT.", "LIFEBOAT STATION", "NIGHT", ["HAMISH", "BETH", "MAREN"], "M",
     "The pager goes. Beth is already running. Hamish hauls on a drysuit.",
     [("BETH", "Shout! Yacht in trouble off the point!"), ("HAMISH", "Maren, stay here.")], ["storm"]),
    ("INT.", "GOOD INTENT - WHEELHOUSE", "NIGHT", ["CALLUM", "JONAH", "MAREN"], "L",
     "Callum's boat climbing into black seas. Maren braced against the chart table, Jonah at the radio.",
     [("CALLUM", "If the lifeboat's busy, we're what there is."),
      ("JONAH", "(into the radio)", "Good Intent to any vessel off the point. Any vessel.")], ["storm", "boat"]),
    ("EXT.", "GOOD INTENT - DECK", "NIGHT", ["MAREN", "JONAH"], "M",
     "Spray over the bow. A light in the dark water: a white hull, low in the sea.",
     [("MAREN", "That's not a yacht. That's Lane's launch.")], ["storm"]),
    ("EXT.", "LIFEBOAT - OPEN SEA", "NIGHT", ["HAMISH", "BETH"], "dual",
     "The lifeboat smashes through a wave. Her searchlight finds a white hull, upside down, men clinging to it.",
     [], ["storm"]),
    ("INT.", "LANE'S HOTEL SUITE", "NIGHT", ["FROST", "LANE (V.O.)"], "S",
     "Frost alone, packing a suitcase fast. Her phone buzzes. Speaker.",
     [("LANE (V.O.)", "Karen. I need you to bring the survey. All of it. Now.")], ["sale"]),
    ("EXT.", "HARBOUR WALL", "DAWN", ["MAREN", "JONAH", "HAMISH", "BETH"], "L",
     "The lifeboat and the Good Intent come in together, battered. A crowd on the wall: wives, fishermen, reporters.",
     [("HAMISH", "Three aboard the launch. All alive. Lane's one of them."),
      ("MAREN", "And Tomas?"), ("HAMISH", "No, love. Not Tomas.")], ["boat", "town"]),
    ("INT.", "COTTAGE HOSPITAL - WARD", "MORNING", ["LANE", "HARGREAVE", "NURSE FENWICK"], "L",
     "Lane, grey and shaking, in a hospital gown. Hargreave sits by the bed. Nurse Fenwick hovers.",
     [("NURSE FENWICK", "Five minutes, Inspector. He's had a fright."),
      ("LANE", "I went out to look for him. Is that a crime now?")], ["police", "sale"]),
    ("INT.", "POLICE STATION - FRONT DESK", "DAY", ["BOLT", "KHANNA", "FROST"], "M",
     "Frost stands at the desk with her suitcase and a thick folder.",
     [("FROST", "I'd like to make a statement. And I'd like a lawyer. In that order.")], ["police", "sale"]),
    ("INT.", "THE ANCHOR", "DAY", ["RUTH", "GIL", "SKYE", "SANDY", "ELSPETH", "CALLUM"], "L",
     "Lunchtime. The television over the bar shows the harbour. Everyone watches.",
     [("NEWSREADER (V.O.)", "A property developer was rescued from the sea off Port Kelloch last night in a dramatic operation by local volunteers."),
      ("RUTH", "Turn it off, Gil."), ("SANDY", "Leave it on. I want to see my good side.")], ["town", "sale"]),
    ("INT.", "COUNCIL CHAMBER", "NIGHT", ["MORAG", "HARGREAVE"], "M",
     "The chamber empty. Morag sits alone at the long table. Hargreave stands in the doorway.",
     [("MORAG", "I signed the survey. I never read it. That's the truth.")], ["police", "sale", "secret"]),
    ("INT.", "ASKEW HOUSE - IDA'S ROOM", "DAY", ["IDA", "LEWIS"], "M",
     "Charts and logbook pages taped across the wall, a red thread joining them.",
     [("IDA", "Every mark on his charts lines up with the church tower at low water. Look."),
      ("LEWIS", "That's where the bell is.")], ["secret"]),
    ("EXT.", "BEACH BELOW THE CLIFFS", "DAY", ["MAREN", "HARGREAVE"], "M",
     "They walk the tideline. Hargreave has given up on his shoes.",
     [("HARGREAVE", "The survey wasn't for a marina. It was for a salvage licence.")], ["secret", "police"]),
    ("INT.", "LIGHTHOUSE - STAIRS", "NIGHT", ["IDA", "LEWIS"], "S",
     "Torches. The two of them climb, round and round.",
     [("LEWIS", "We should tell your mum."), ("IDA", "We will. After.")], ["secret"]),
    ("INT.", "LIGHTHOUSE - LAMP ROOM", "NIGHT", ["IDA", "LEWIS"], "L",
     "Ida lifts a loose floor plate. Beneath it, wrapped in oilcloth: the missing log pages, and a hand-drawn map.",
     [("IDA", "He hid them in the light. Right where Grandad said.")], ["secret", "family"]),
    ("EXT.", "THE FLATS", "NIGHT", ["MAREN", "IDA", "TOMAS"], "XL",
     "The giving tide. Moonlight on the mud. Ida and Maren follow the map. Ahead, by the ruin of the church, a weak torch flickers.",
     [("IDA", "Mum. Look."), ("TOMAS", "(hoarse)", "Took you long enough."),
      ("MAREN", "You stupid, stupid man.")], ["family", "secret", "storm"]),
    ("EXT.", "THE FLATS", "CONTINUOUS", ["MAREN", "TOMAS", "IDA"], "L",
     "Tomas, thin and filthy, one leg splinted with driftwood, has been living in the shell of the old church tower.",
     [("TOMAS", "Lane's men cut the dinghy adrift. I couldn't get off before the tide came in. So I waited. And waited."),
      ("IDA", "The tide's turning.")], ["storm", "family"]),
    ("EXT.", "THE FLATS", "LATER", ["MAREN", "TOMAS", "IDA", "HAMISH (O.S.)"], "M",
     "Water racing across the mud. They half carry Tomas between them. Headlights on the shore. A searchlight swings.",
     [("HAMISH (O.S.)", "Maren! Over here! Keep coming!")], ["storm"]),
    ("EXT.", "BEACH BELOW THE CLIFFS", "NIGHT", ["HAMISH", "BETH", "BOLT", "MAREN", "TOMAS"], "L",
     "Blankets, torches, half the town on the beach. Bolt wraps her own coat round Tomas.",
     [("BOLT", "You're under arrest for wasting police time."), ("TOMAS", "Fair."),
      ("BOLT", "Welcome home, you idiot.")], ["comfort", "town"]),
    ("INT.", "POLICE STATION - INTERVIEW ROOM", "DAY", ["HARGREAVE", "LANE"], "L",
     "Lane with a lawyer's silence. Hargreave lays out the survey, the log pages, the cut dinghy, one by one.",
     [("HARGREAVE", "You didn't want the harbour. You wanted what the sea took in 1821."),
      ("LANE", "No comment.")], ["police", "secret"]),
    ("INT.", "COTTAGE HOSPITAL - WARD", "DAY", ["TOMAS", "IDA", "WATTIE"], "M",
     "Tomas and Wattie in neighbouring beds. Ida sits between them, doing homework on her knees.",
     [("WATTIE", "Your grandfather would have skinned you."), ("TOMAS", "He'd have come with me.")], ["family", "comfort"]),
    ("INT.", "CHURCH OF ST. BRIDE", "DAY", ["FATHER DONAL", "MAREN", "TOMAS", "IDA", "ELSPETH", "CALLUM"], "M",
     "A thanksgiving service. The church is full for once. Father Donal at the lectern.",
     [("FATHER DONAL", "For those in peril on the sea. And for those who go and get them.")], ["town", "comfort"]),
    ("EXT.", "HARBOUR WALL", "DUSK", ["MAREN", "TOMAS", "IDA"], "M",
     "The three of them sit on the wall, Tomas's crutches propped against a bollard. The green light comes on.",
     [("MAREN (V.O.)", "The sea gives things back, my grandmother said. Not always what you asked for. But you have to be there when it does.")], ["family"]),
]

MONTAGE_ITEMS = [
    "-- Maren and Hamish walking the tideline with long poles, prodding the weed.",
    "-- Khanna pinning a photograph of Tomas to the police noticeboard.",
    "-- Ida and Lewis at the library microfilm reader, scrolling through old newspapers.",
    "-- Kit checking tide tables, circling a date in red.",
    "-- Elspeth shutting the chandlery early and turning the sign: CLOSED FOR THE SEARCH.",
    "-- Callum's boat, the Good Intent, quartering the bay in a slow grid.",
    "-- Maren asleep at her desk, the radio still on.",
]

DUAL_DIALOGUE = [
    ("BETH", "The launch is upside down!"),
    ("HAMISH", "Get a line on her! Now!"),
]

LINES_PER_SIZE = {"S": 18, "M": 54, "L": 108, "XL": 162, "dual": 24}


class Writer:
    """Collects the script's lines and deals from the pools without repeating
    an item before the whole pool has been used."""

    def __init__(self, rng):
        self.rng = rng
        self.out = []
        self.introduced = set()
        self.pools = {}

    def draw(self, key, items):
        pool = self.pools.get(key)
        if not pool:
            pool = list(items)
            self.rng.shuffle(pool)
            self.pools[key] = pool
        return pool.pop()

    def para(self, text):
        self.out.append(text)
        self.out.append("")

    def action(self, text, cast):
        """Action; a character's first mention in capitals becomes their introduction."""
        for cue in cast:
            base = cue_name(cue)
            if base not in INTRODUCTIONS or base in self.introduced:
                continue
            if re.search(r"\b%s\b" % re.escape(base), text):
                text = re.sub(r"\b%s\b" % re.escape(base), INTRODUCTIONS[base], text, count=1)
                self.introduced.add(base)
            elif "(" not in cue:
                text += " " + INTRODUCTIONS[base] + " " + self.draw("arrivals", ARRIVALS)
                self.introduced.add(base)
        self.para(text)

    def speech(self, cue, text, parenthetical=None):
        self.out.append(cue)
        if parenthetical:
            self.out.append(parenthetical)
        self.out.append(text)
        self.out.append("")


ARRIVALS = ["is already there.", "watches from the doorway.", "waits nearby.", "is with them.",
            "hovers at the edge of things."]


def cue_name(cue):
    return cue.split(" (")[0]


def title(cue):
    base = cue_name(cue)
    special = {"DR. SHAH": "Dr. Shah", "MRS. CRAIG": "Mrs. Craig", "NURSE FENWICK": "Nurse Fenwick",
               "FATHER DONAL": "Father Donal"}
    return special.get(base, base.title())


def write_beat(writer, beat):
    rng = writer.rng
    _, location, _, cast, size, action, key_lines, subjects = beat
    target = LINES_PER_SIZE[size] + rng.randint(-LINES_PER_SIZE[size] // 5, LINES_PER_SIZE[size] // 5)
    start = len(writer.out)
    if location in LOCATIONS and rng.random() < 0.7:
        writer.para(writer.draw("loc:" + location, LOCATIONS[location]))
    writer.action(action, cast)
    for key in key_lines:
        if len(key) == 3:
            writer.speech(key[0], key[2], key[1])
        else:
            writer.speech(key[0], key[1])
    on_screen = [c for c in cast if "(" not in c]
    last = key_lines[-1][0] if key_lines else None
    said = set()
    while len(writer.out) - start < target and len(on_screen) >= 2:
        speaker = rng.choice([c for c in on_screen if c != last])
        other = rng.choice([c for c in on_screen if c != speaker])
        last = speaker
        roll = rng.random()
        if roll < 0.2:
            writer.para(writer.draw("business", BUSINESS).format(a=title(speaker), b=title(other)))
            continue
        if roll < 0.45:
            line = writer.draw("replies", REPLIES)
        else:
            line = drawn_line(writer, subjects, speaker, said)
        writer.speech(speaker, addressed(line, other), parenthetical(writer))
    if len(on_screen) == 1:
        for _ in range(rng.randint(1, 3)):
            writer.para(writer.draw("alone", ALONE).format(a=title(on_screen[0])))


def drawn_line(writer, subjects, speaker, said):
    """A line on one of the scene's subjects, not said before in the scene
    and not naming its speaker; now and then two of them."""
    line = fresh_line(writer, subjects, speaker, said)
    if writer.rng.random() < 0.3:
        line += " " + fresh_line(writer, subjects, speaker, said)
    return line


def fresh_line(writer, subjects, speaker, said):
    name = title(speaker)
    for _ in range(20):
        subject = writer.rng.choice(subjects)
        line = writer.draw("lines:" + subject, LINES[subject])
        if line not in said and name not in line:
            break
    said.add(line)
    return line


def addressed(line, other):
    address = ADDRESS.get(cue_name(other), "")
    if address:
        return line.replace("{other}", address)
    return line.replace(", {other}", "").replace(" {other}", "")


def parenthetical(writer):
    if writer.rng.random() >= 0.12:
        return None
    return writer.draw("parentheticals", PARENTHETICALS)


ALONE = [
    "{a} stops. Listens. Only the wind.",
    "{a} crouches to look at something half buried, then stands and moves on.",
    "{a} checks the time, then the sky.",
    "{a} stands very still, breath smoking in the cold.",
    "A sound behind. {a} turns. Nothing there.",
    "{a} walks on, faster now.",
]


def write_montage(writer, number, time):
    writer.para("EXT. PORT KELLOCH - VARIOUS - %s #%s#" % (time, number))
    writer.para("!MONTAGE - THE SEARCH")
    writer.para("\n".join(MONTAGE_ITEMS))
    writer.para("!END MONTAGE.")


def write_dual(writer, beat):
    writer.action(beat[5], beat[3])
    writer.speech(DUAL_DIALOGUE[0][0], DUAL_DIALOGUE[0][1])
    writer.speech(DUAL_DIALOGUE[1][0] + " ^", DUAL_DIALOGUE[1][1])
    writer.para("Beth throws. The line snakes across the black water and lands across the hull.")
    writer.speech("HAMISH", "Good girl. Now pull!")


def story_with_links(rng):
    """The beats in order, with link scenes between some of them."""
    scenes = []
    for index, beat in enumerate(BEATS):
        time = beat[2]
        if index > 0 and time not in ("CONTINUOUS", "LATER"):
            for _ in range(rng.choice([0, 1, 1, 2, 2])):
                scenes.append(("link", rng.choice(LINKS), time))
        scenes.append(("beat", beat, time))
    return scenes


def numbered(scenes, rng):
    """Scene numbers as a locked script has them: a few scenes were added
    after locking and carry the number before them with an A."""
    numbers = []
    next_number = 1
    added = set(rng.sample(range(20, len(scenes) - 10), 4))
    for index in range(len(scenes)):
        if index in added and numbers and numbers[-1].isdigit():
            numbers.append(numbers[-1] + "A")
        else:
            numbers.append(str(next_number))
            next_number += 1
    return numbers


def main():
    rng = random.Random(SEED)
    writer = Writer(rng)
    scenes = story_with_links(rng)
    numbers = numbered(scenes, rng)
    # Three link scenes were cut after the numbers were locked; their numbers stay.
    links = [n for (kind, _, _), n in zip(scenes, numbers) if kind == "link" and n.isdigit() and 30 < int(n) < 110]
    omitted = set(rng.sample(links, 3))
    acts = {0: "# ACT ONE", len(scenes) // 4: "# ACT TWO", len(scenes) * 3 // 4: "# ACT THREE"}
    writer.para("FADE IN:")
    for index, ((kind, item, time), number) in enumerate(zip(scenes, numbers)):
        if index in acts:
            writer.para(acts[index])
        if number in omitted:
            writer.para(".OMITTED #%s#" % number)
            continue
        if kind == "link":
            writer.para("%s - %s #%s#" % (item[0], time, number))
            writer.para(item[1])
            continue
        if item[4] == "montage":
            write_montage(writer, number, time)
            continue
        writer.para("%s %s - %s #%s#" % (item[0], item[1], time, number))
        if item[4] == "dual":
            write_dual(writer, item)
        else:
            write_beat(writer, item)
        if rng.random() < 0.12:
            writer.para(rng.choice(["CUT TO:", "DISSOLVE TO:", "SMASH CUT TO:"]))
    writer.para("> FADE OUT.")
    sys.stdout.write(TITLE_PAGE + "\n" + "\n".join(writer.out).rstrip() + "\n")


if __name__ == "__main__":
    main()
