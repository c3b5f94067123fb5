#pragma once
// The names of the game variables in the shared store. Saves, driver scripts and
// recordings name these variables too, so every value is the game's own key,
// spelling included: a misspelt key (`completlyFailed`, `warriodGirlDies`,
// `enteredattackedByAngryGoblynEvent`) is the name it is stored under, not a slip.
// Code names a variable only through these constants, so a typo fails to compile.
namespace quill::keys {

// The player's choices.
inline constexpr char language[] = "language";  // "English", "Japanese" or "Spanish"
inline constexpr char difficulty[] = "difficulty";
inline constexpr char speed[] = "speed";  // the speed factor, a number or its text

// The party's names, read by the story's "{key}" marks and the journey.
inline constexpr char MCname[] = "MCname";
inline constexpr char adventurer1[] = "adventurer1";
inline constexpr char adventurer2[] = "adventurer2";
inline constexpr char adventurer3[] = "adventurer3";
inline constexpr char adventurer4[] = "adventurer4";

// What the caravan carries and where it stands; the first seven are the saved ones.
inline constexpr char caravan[] = "caravan";
inline constexpr char characters[] = "characters";
inline constexpr char gold[] = "gold";
inline constexpr char HPpotions[] = "HPpotions";
inline constexpr char MPpotions[] = "MPpotions";
inline constexpr char unicorns[] = "unicorns";
inline constexpr char KGofFood[] = "KGofFood";
inline constexpr char NumberOfUnicorns[] = "NumberOfUnicorns";
inline constexpr char numberOfPowerUps[] = "numberOfPowerUps";
inline constexpr char daysPassed[] = "daysPassed";
inline constexpr char arcX[] = "arc.x";  // the arc's heading; the dot is part of the key
inline constexpr char tblBoxesData[] = "tblBoxesData";
inline constexpr char skipFrame[] = "skipFrame";
inline constexpr char lblContinue[] = "lblContinue";  // the waiting message's Continue, a display object

// The journey's progress.
inline constexpr char justStartedGame[] = "justStartedGame";
inline constexpr char justStartedGame2[] = "justStartedGame2";
inline constexpr char gameStarted[] = "gameStarted";
inline constexpr char gamePaused[] = "gamePaused";
inline constexpr char completlyFailed[] = "completlyFailed";  // the game's own spelling
inline constexpr char warriodGirlDies[] = "warriodGirlDies";  // the game's own spelling
inline constexpr char warriodGirlMP[] = "warriodGirlMP";      // the game's own spelling
inline constexpr char priestGirlMP[] = "priestGirlMP";
inline constexpr char mainCharMPAfterHunting[] = "mainCharMPAfterHunting";

// Where the caravan went: set on leaving the journey, read and cleared on return.
inline constexpr char enteredFrozenTundra[] = "enteredFrozenTundra";
inline constexpr char enteredattackedByAngryGoblynEvent[] = "enteredattackedByAngryGoblynEvent";  // the game's own spelling
inline constexpr char enteredMainGameEnding[] = "enteredMainGameEnding";
inline constexpr char enteredAlternateGameEnding[] = "enteredAlternateGameEnding";
inline constexpr char enteredMountain1[] = "enteredMountain1";
inline constexpr char enteredMountain2[] = "enteredMountain2";
inline constexpr char enteredMountain3[] = "enteredMountain3";
inline constexpr char enteredElvenTown1[] = "enteredElvenTown1";
inline constexpr char enteredElvenTown2[] = "enteredElvenTown2";
inline constexpr char enteredElvenTown3[] = "enteredElvenTown3";
inline constexpr char enteredGoblinTown[] = "enteredGoblinTown";
inline constexpr char enteredMistalsEnd[] = "enteredMistalsEnd";  // the game's own spelling
inline constexpr char wentHunting[] = "wentHunting";

// The parameters a scene reads on entry, set by the scene that leads to it.
inline constexpr char setVariable[] = "setVariable";
inline constexpr char defaultName[] = "defaultName";
inline constexpr char backgroundImage[] = "backgroundImage";
inline constexpr char nextScreenName[] = "nextScreenName";
inline constexpr char prompt1EN[] = "prompt1EN";
inline constexpr char prompt2EN[] = "prompt2EN";
inline constexpr char prompt1JP[] = "prompt1JP";
inline constexpr char prompt2JP[] = "prompt2JP";
inline constexpr char prompt1ES[] = "prompt1ES";
inline constexpr char prompt2ES[] = "prompt2ES";
inline constexpr char itemSoldEN[] = "itemSoldEN";
inline constexpr char itemSoldJP[] = "itemSoldJP";
inline constexpr char itemSoldES[] = "itemSoldES";
inline constexpr char itemCounterVariableEN[] = "itemCounterVariableEN";
inline constexpr char itemCounterVariableJP[] = "itemCounterVariableJP";
inline constexpr char itemCounterVariableES[] = "itemCounterVariableES";
inline constexpr char itemPrice[] = "itemPrice";

// The input box.
inline constexpr char inputBuffer[] = "inputBuffer";
inline constexpr char inputBoxPrompt[] = "inputBoxPrompt";
inline constexpr char gettingInput[] = "gettingInput";

}  // namespace quill::keys
