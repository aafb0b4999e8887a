// A pet in a fight: the wild pet of a pet fight (numbers from its row) or the player's battle pet (numbers
// from its saved record). It fights with its melee attack.
#pragma once

#include <string_view>
#include <vector>

#include "fight/FightEntity.h"

namespace game {

struct Attribute;
struct PetAttri;

class PetEntity : public FightEntity {
public:
    void use() override;
    void free() override;
    int GetCurSkillLevel(int) override { return 1; }

    // The wild pet of species `elfID`, from its fight attributes.
    void EFightlfInfoUpdate(int elfID);
    // The battle pet of a saved record.
    void EFightlfInfoUpdate(const PetAttri& pet);
    void ElfInfoUpdate(const std::vector<Attribute>& config);
    // The same from a written attribute column, code#value|...
    void ElfInfoUpdate(std::string_view config);
    void ElfInfoUpdate(const PetAttri& pet);
    // A pet to be caught, from the species' own attributes. Not used by the game.
    void ECatchlfInfoUpdate(int elfID);
    void SetSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                  std::shared_ptr<ActionBase> action);
    // "ENTITYDEAD" with [ID], then the common report. Not used by the fight loop.
    void DestroyEntity(FightEntity* killer);
    bool ActionCheck(int timeInterval) const { return AttackSpeed < static_cast<float>(timeInterval); }

    int ID = 0;  // the species
};

// Writes the attribute entries of a monster or pet row into a model; codes that fighters lack are passed
// over.
void ApplyFighterAttributes(FightEntity& entity, const std::vector<Attribute>& attributes);

}  // namespace game
