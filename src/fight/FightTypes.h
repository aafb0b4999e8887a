// The fight's vocabularies. Their values are data: tables, buffs and texts name them by number.
#pragma once

namespace game {

enum class DamageType {
    None = -1,
    PhysicalDamage = 0,
    MaigicDamage = 1,
    PosionDamage = 2,
    FireDamage = 3,
    Critical = 4,
    ReflectDamage = 5,
};

enum class FightEntityType { None = -1, Charactor = 0, Monster = 1, Summon = 2, Elf = 3 };

enum class BuffType { None = 0, Paralysis = 1, Burn = 2, Heal = 3, poisoning = 4 };

enum class RecoverFrom { None = -1, Friend = 0, Steal = 1, Medicine = 2 };

enum class RecoverType { None = -1, HPRecover = 0, MPRecover = 1 };

// The player's side jumps up when it strikes, the other side down.
enum class FightCamp { Player = 1, Monster = -1 };

enum class EnumFightControllerState { Idle = 0, Attack = 1, Paralysis = 2 };

enum class FightType { None = 0, Normal = 1, BossFight = 2, PetFight = 3 };

}  // namespace game
