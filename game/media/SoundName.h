/*
 * Keeps the spelling of sound and music names in one place as compile-time strings, so callers
 * need no instance and cannot mistype a name unnoticed. The strings are what the media player
 * looks up and loads by.
 */
#pragma once

namespace game {

// Names of sounds and music tracks played by name through the media player.
struct SoundName {
    // Only the text reaches the player: a constant can be renamed together with its uses, but a
    // changed text asks for a different sound and needs a clip of that name.
    static constexpr const char* ChildRoomAmbience = "childroom_ambience";
    static constexpr const char* CircusAmbience = "circus_ambience";
    static constexpr const char* MeadowAmbience = "meadow_ambience";
    static constexpr const char* RiverAmbience = "river_ambience";
    static constexpr const char* RobotsGarageAmbience = "robots_garage_ambience";
    static constexpr const char* SeaAmbience = "sea_ambience";
    static constexpr const char* SeaShoreAmbience = "sea_shore_ambience";
    static constexpr const char* SpaceAmbience = "space_ambience";
    static constexpr const char* TowerNightAmbience = "tower_night_ambience";
    static constexpr const char* SubmarineMove = "submarine_done";
    static constexpr const char* TowerCatSnore = "tower_cat_snore";
    static constexpr const char* TowerMouseRun = "tower_mouse_run";
    static constexpr const char* TowerMouseWalk = "tower_mouse_walk";
    static constexpr const char* MoreGames = "more_games";
    static constexpr const char* MenuAlienGiggle = "menu_alien_giggle";
    static constexpr const char* MenuMonkeyOoh = "menu_monkey_ooh";
    static constexpr const char* MenuRobotBeep = "menu_robot_beep";
    static constexpr const char* MenuHippoSplash1 = "menu_hippo_splash_1";
    static constexpr const char* MenuHippoSplash2 = "menu_hippo_splash_2";
};

} // namespace game
