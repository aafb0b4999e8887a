// The names of the events on GlobalEvent, each with its payload.
#pragma once

#include <string_view>

namespace game {

struct EventDefine {
    // float: the player's life, 0 to 1
    static constexpr std::string_view CURHPUPDATE = "CURHPUPDATE";
    // float: the player's mana, 0 to 1
    static constexpr std::string_view CURMPUPDATE = "CURMPUPDATE";
    // the dead fighter's controller, its killer
    static constexpr std::string_view ENTITYDEAD = "ENTITYDEAD";
    // ControllerType, UserAttri
    static constexpr std::string_view CHARACTORINFOCHANGE = "CHARACTORINFOCHANGE";
    // controller kind, the skills
    static constexpr std::string_view CHARACTORSKILLCHANGE = "CHARACTORSKILLCHANGE";
    // std::string
    static constexpr std::string_view NOTICEINFO = "NOTICEINFO";
    // int: item id
    static constexpr std::string_view USEMEDICINE = "USEMEDICINE";
    // int: monster id
    static constexpr std::string_view BOSSDIE = "BOSSDIE";
    // int: monster id
    static constexpr std::string_view BOSSFIGHTEND = "BOSSFIGHTEND";
    // one BagItemAttr for each item
    static constexpr std::string_view ENEMYLOOT = "ENEMYLOOT";
    // int: monster id
    static constexpr std::string_view MONSTERDEAD = "MONSTERDEAD";
    // int: map, and perhaps int: boss id
    static constexpr std::string_view LOADMAP = "LOADMAP";
    // the new pet, and perhaps its two parents
    static constexpr std::string_view PETUPDATE = "PETUPDATE";
    // bool: show the gate
    static constexpr std::string_view SHOWTRANSMIT = "SHOWTRANSMIT";
    // std::string, std::function<void()>
    static constexpr std::string_view SECONDCONFIRM = "SECONDCONFIRM";

    // No payload.
    static constexpr std::string_view PETENTITYDEAD = "PETENTITYDEAD";
    static constexpr std::string_view WEAPONBROKEN = "WEAPONBROKEN";
    static constexpr std::string_view PLAYERDEAD = "PLAYERDEAD";
    static constexpr std::string_view PETDEAD = "PETDEAD";
    static constexpr std::string_view OFFLINELOOT = "OFFLINELOOT";
    static constexpr std::string_view LOADMAPOK = "LOADMAPOK";
    static constexpr std::string_view RANDOMPETUPDATE = "RANDOMPETUPDATE";
    static constexpr std::string_view ONTEACH_0 = "ONTEACH_0";
    static constexpr std::string_view ONTEACH_1 = "ONTEACH_1";
    static constexpr std::string_view ONTEACH_2 = "ONTEACH_2";
    static constexpr std::string_view ONTEACH_3 = "ONTEACH_3";
};

}  // namespace game
