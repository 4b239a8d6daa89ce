/*
 * Gives the game's options typed getters and setters over the key-value storage of the base class.
 * A getter and its setter share one key string, and the getter also names the fallback for a key
 * with no saved value. A changed key therefore loses what was saved under the old one, and a
 * changed fallback alters the game for players who never set that option. Options kept per level
 * or per gift get a key for each index.
 */
#pragma once

#include "framework/local-storage/OptionsProviderBase.h"

#include <string>

namespace game {

// The game's options: progress, coins, hats, gifts, the sound switches and how items are moved.
class OptionsProvider final : public orvanta::OptionsProviderBase {
public:
    using OptionsProviderBase::OptionsProviderBase;

    int GetCurrency() const { return Get<int>("Currency", 0); }
    void SetCurrency(int v) { Save("Currency", v); }
    int GetOpenLevels() const { return Get<int>("OpenLevels", 0); }
    void SetOpenLevels(int v) { Save("OpenLevels", v); }
    int GetCurrentPlimoHat() const { return Get<int>("Hat", 0); }
    void SetCurrentPlimoHat(int v) { Save("Hat", v); }
    int GetPlimoHatProgress() const { return Get<int>("HatProgress", 0); }
    void SetPlimoHatProgress(int v) { Save("HatProgress", v); }
    bool GetOpenNewHat() const { return Get<bool>("NewHat", false); }
    void SetOpenNewHat(bool v) { Save("NewHat", v); }
    bool GetAllHatsOpen() const { return Get<bool>("AllHatsOpen", false); }
    void SetAllHatsOpen(bool v) { Save("AllHatsOpen", v); }
    // Each index has a key of its own: index 3 is saved under LevelFlag3, and the getter must
    // build the key the same way.
    void SaveLevelFlag(int index, bool value) { Save(Indexed("LevelFlag", index), value); }
    bool GetLevelFlag(int index) const { return Get<bool>(Indexed("LevelFlag", index), false); }
    bool GetAllLevelsOpen() const { return Get<bool>("AllLevelsOpen", false); }
    void SetAllLevelsOpen(bool v) { Save("AllLevelsOpen", v); }
    bool GetNewLevelOpen() const { return Get<bool>("NewLevelOpen", false); }
    void SetNewLevelOpen(bool v) { Save("NewLevelOpen", v); }
    int GetPrevOpenLevel() const { return Get<int>("PrevOpenLevel", 0); }
    void SetPrevOpenLevel(int v) { Save("PrevOpenLevel", v); }
    // The fallback is 2, not 0, so a fresh game starts with this count already set.
    int GetNeedToNextHat() const { return Get<int>("NeedToNextHat", 2); }
    void SetNeedToNextHat(int v) { Save("NeedToNextHat", v); }
    int GetNewHatStep() const { return Get<int>("NewHatStep", 0); }
    void SetNewHatStep(int v) { Save("NewHatStep", v); }
    void SaveGift(int index, bool value) { Save(Indexed("Gift", index), value); }
    bool GetGift(int index) const { return Get<bool>(Indexed("Gift", index), false); }
    void SaveGiftBadge(int index, int value) { Save(Indexed("GiftBadge", index), value); }
    // A badge that was never saved reads as 1, while the gift flag of the same index reads as
    // false.
    int GetGiftBadge(int index) const { return Get<int>(Indexed("GiftBadge", index), 1); }
    int GetSortMasterLevel() const { return Get<int>("SortMasterLevel", 0); }
    void SetSortMasterLevel(int v) { Save("SortMasterLevel", v); }
    bool GetAllGiftsBought() const { return Get<bool>("AllGiftsBought", false); }
    void SetAllGiftsBought(bool v) { Save("AllGiftsBought", v); }
    // MediaPlayer asks this only when a track is about to start, so saving false does not silence
    // music that already plays.
    bool GetPlayBackgroundMusic() const { return Get<bool>("PlayBackgroundMusic", true); }
    void SetPlayBackgroundMusic(bool v) { Save("PlayBackgroundMusic", v); }
    // Asked before each effect, so a change counts from the next sound on.
    bool GetPlaySounds() const { return Get<bool>("PlaySounds", true); }
    void SetPlaySounds(bool v) { Save("PlaySounds", v); }
    // The fallback -1 tells no saved index from index 0.
    int GetPlimoMapIndex() const { return Get<int>("PlimoMapIndex", -1); }
    void SetPlimoMapIndex(int v) { Save("PlimoMapIndex", v); }
    // Sorting by taps: a tap lifts an item, a tap on its place puts it there (dragging still
    // works).
    bool GetTapToPlace() const { return Get<bool>("TapToPlace", false); }
    void SetTapToPlace(bool v) { Save("TapToPlace", v); }
    // The stars along a sorting page's edge that fill as the child sorts.
    bool GetShowProgressBar() const { return Get<bool>("ShowProgressBar", true); }
    void SetShowProgressBar(bool v) { Save("ShowProgressBar", v); }
    // Loudness of the music and of the sound effects, 0 to 1, set on the grown-ups' page.
    float GetMusicVolume() const { return Get<float>("MusicVolume", 1.0f); }
    // Saving does not touch the music that plays; MediaPlayer::ApplyVolumes must follow. The range
    // is not enforced here, so the caller has to keep it.
    void SetMusicVolume(float v) { Save("MusicVolume", v); }
    float GetSoundVolume() const { return Get<float>("SoundVolume", 1.0f); }
    void SetSoundVolume(float v) { Save("SoundVolume", v); }
    // The language chosen on the grown-ups' page (a language's name); empty: the device's.
    std::string GetLanguage() const { return Get<std::string>("Language", std::string()); }
    void SetLanguage(const std::string& v) { Save("Language", v); }
    int GetEarnedCurrency() const { return Get<int>("EarnedCurrency", 0); }
    void SetEarnedCurrency(int v) { Save("EarnedCurrency", v); }

private:
    // The number follows the name directly, Gift and 12 giving Gift12, so a name that itself ends
    // in a digit could collide: Gift1 with 2 would give the same key.
    static std::string Indexed(const char* name, int index) { return name + std::to_string(index); }
};

} // namespace game
