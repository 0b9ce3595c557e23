#pragma once

// Names of scene objects the game code finds, creates or tells apart; the scene and template
// files under data/ give these names to their objects.
namespace ObjectName {
// Objects that live for the whole process.
inline constexpr const char* SlotPool = "------Mesh------";
// Its slots are named "Box_" + number.
inline constexpr const char* SlotPrefix = "Box_";
inline constexpr const char* BallFactory = "------Ball_Create------";

// The board: "-Meshes" moves it, balls hang under "-Ball".
inline constexpr const char* Meshes = "-Meshes";
inline constexpr const char* BallParent = "-Ball";
inline constexpr const char* TopBorder = "TopBorder";
inline constexpr const char* GameOverBorder = "GameOverBorder";
// The ceiling of a Rounded level, a child of "Shooter" that only those levels switch on.
inline constexpr const char* RoundedLevelBorder = "borderForRoundedLevels";
inline constexpr const char* Shooter = "Shooter";
inline constexpr const char* LevelBuilder = "Creator";
// The picture of a Rounded level's wheel, under "-Meshes".
inline constexpr const char* Wheel = "Wheel";
inline constexpr const char* LandingMarker = "Ball_GPS";
inline constexpr const char* Music = "Music";
// An image switch of this name also sets the sound player's volume.
inline constexpr const char* SoundToggle = "Sound";

// Every ball's name starts with "ball" (the factory names them "ball_" + number); a bug's
// with "bug".
inline constexpr const char* Ball = "ball";
inline constexpr const char* Bug = "bug";
// The bug places: a bug occupies a place by being its child.
inline constexpr const char* BugPlaces = "Spiders";
// Children of a ball.
inline constexpr const char* SmallPanda = "smallpanda";
inline constexpr const char* Chain = "chain";
inline constexpr const char* SpiderChild = "spider";
inline constexpr const char* BallSearch = "Ball_Search";
inline constexpr const char* RotateWheel = "RotateWheel";
// The children that make a launcher ball a booster ball ("Rainbow" is found within a name).
inline constexpr const char* Rainbow = "Rainbow";
inline constexpr const char* RainbowChild = "Rainbow(Clone)";
inline constexpr const char* Fireball = "Fireball(Clone)";
inline constexpr const char* ThunderH = "ThunderH(Clone)";
inline constexpr const char* ThunderV = "ThunderV(Clone)";
// The templates those children are copied from.
inline constexpr const char* RainbowTemplate = "Particles/Rainbow";
inline constexpr const char* FireballTemplate = "Particles/Fireball";
inline constexpr const char* ThunderHTemplate = "Particles/ThunderH";
inline constexpr const char* ThunderVTemplate = "Particles/ThunderV";

// The launcher: the launch box, the box with the next ball, the box the next ball comes from,
// and the swap button.
inline constexpr const char* BoxCatapult = "boxCatapult";
inline constexpr const char* BoxSecond = "boxSecond";
inline constexpr const char* BoxFirst = "boxFirst";
inline constexpr const char* SwapButton = "Change";
// The aiming dots, numbered from 0 after these prefixes: the path and its bounced part.
inline constexpr const char* AimDot = "Pointer_";
inline constexpr const char* AimDotBounced = "Pointer2_";

// Effects.
inline constexpr const char* RainEffect = "RainEffect";
inline constexpr const char* Perfect = "Perfect";
inline constexpr const char* ScoreCanvas = "CanvasScore";
// The parts of a burst that take the popped ball's colour.
inline constexpr const char* Tinted = "Tinted";
// The thunder sweep, and its parts that leave sparks all along the row.
inline constexpr const char* ThunderParticle = "ThunderParticle";
inline constexpr const char* Trail = "Trail";

// The interface canvas and its windows (paths below "Canvas").
inline constexpr const char* Canvas = "Canvas";
inline constexpr const char* MenuComplete = "MenuComplete";
inline constexpr const char* MenuPreGameOver = "MenuPreGameOver";
inline constexpr const char* MenuGameOver = "MenuGameOver";
inline constexpr const char* MenuPlay = "MenuPlay";
inline constexpr const char* PreTutorial = "PreTutorial";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* PanelPauseMenu = "PanelPauseMenu";
inline constexpr const char* PanelQuit = "PanelQuit";
inline constexpr const char* GemsShop = "GemsShop";
inline constexpr const char* LiveShop = "LiveShop";
// The burst of gold a gems video shows, and the object of the advert placements.
inline constexpr const char* EffGold = "eff_gold";
inline constexpr const char* AdsEvents = "AdsEvents";
inline constexpr const char* BoosterPanel = "BoosterPanel/Booster_Panel";
inline constexpr const char* BoostShop = "BoostShop";
// The end-of-level bonus window, and the mark of a bonus stage on a map level button.
inline constexpr const char* BonusScene = "BonusScene";
inline constexpr const char* BonusStageMark = "BonusStage";
inline constexpr const char* MapLevelPrefix = "Level_";
inline constexpr const char* Info = "Info";
inline constexpr const char* PlayMain = "PlayMain";
// The loading screen, and its bar.
inline constexpr const char* LoadLevelAsync = "LoadLevelAsync";
inline constexpr const char* LoadingFill = "FillBarBackMask/FillBar";
// The video offer of a window, hidden while its video plays.
inline constexpr const char* VideoOffer = "Image/Video";
// The price on a button of the lives window, and the line of a window that tells why nothing
// was bought.
inline constexpr const char* Price = "Price";
inline constexpr const char* ShopNotice = "Image/Notice";
// The best score on the play window.
inline constexpr const char* BestScoreSlot = "Slot/Score";
// The settings switches; the first child of each is its off mark.
inline constexpr const char* SoundSwitch = "SoundOff";
inline constexpr const char* MusicSwitch = "MusicOff";
// Counters, by what they count.
inline constexpr const char* Moves = "Moves";
inline constexpr const char* Lifes = "Lifes";
inline constexpr const char* Gems = "Gems";
// The stars on the score bar, and the best score on the level-complete window.
inline constexpr const char* Star1 = "Star1";
inline constexpr const char* Star2 = "Star2";
inline constexpr const char* Star3 = "Star3";
inline constexpr const char* CompleteScore = "Image/Scores";
}  // namespace ObjectName

// Names of the named text displays (TextObject.nameText).
namespace TextName {
inline constexpr const char* Scores = "Scores";
inline constexpr const char* Target = "Target";
inline constexpr const char* ScoreGameOver = "ScoreGameOver";
}  // namespace TextName

// Scene names (data/scenes/<name>.json).
namespace SceneName {
inline constexpr const char* Game = "game";
inline constexpr const char* Map = "map";
// A menu scene of its own; the information window opens there too.
inline constexpr const char* Menu = "menu";
}  // namespace SceneName
