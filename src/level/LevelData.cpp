/*
 * Reads a level's mode into the shared statics. The text is looked up by number and only its MODE
 * lines are applied, while the colour set is emptied on each read, failed ones included.
 */
#include "level/LevelData.h"

#include "level/LevelText.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

ModeGame LevelData::GetTarget(int levelNumber) {
    LoadLevel(levelNumber);
    // A failed load leaves the mode of an earlier read here.
    return mode;
}

bool LevelData::LoadLevel(int currentLevel) {
    auto text = engine::Resources::LoadText(ResourcePath(currentLevel));
    if (!text) {
        engine::Log::Warning("level {} not found ({})", currentLevel, ResourcePath(currentLevel));
        colorsDict.clear();
        return false;
    }
    ProcesDataFromString(*text);
    return true;
}

void LevelData::ProcesDataFromString(std::string_view mapText) {
    colorsDict.clear();
    if (auto m = LevelText::ParseMode(mapText)) mode = static_cast<ModeGame>(*m);
}

void LevelData::ResetForTests() {
    map.fill(0);
    mode = ModeGame::Vertical;
    colorsDict.clear();
    colors = 0;
    star1 = star2 = star3 = 0;
    limitAmount = limitAmountDisplay = 40;
}
