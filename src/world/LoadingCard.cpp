/*
 * Switches the pictures only when the current map differs from the one last shown, so calling it
 * every frame costs little.
 */
#include "world/LoadingCard.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "world/MapManager.h"

namespace game {

void LoadingCard::Declare(Fields& fields) {
    fields("pictures", pictures);
}

void LoadingCard::OnEnable() {
    // Forgets the last map, so the children are set afresh at every enabling.
    shown = -1;
    ShowPicture();
}

void LoadingCard::Update() {
    ShowPicture();
}

void LoadingCard::ShowPicture() {
    const MapManager* maps = MapManager::Find();
    const int map = maps ? static_cast<int>(maps->CurMapType()) : 0;
    if (map == shown || !pictures) return;
    shown = map;
    for (int i = 0; i < pictures->ChildCount(); ++i) pictures->Child(i).SetActive(i == map);
}

}  // namespace game
