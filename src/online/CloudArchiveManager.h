// The actions of the login screen's cloud panel: a video for a save point, the download of the cloud save,
// and its restore over the local one.
#pragma once

#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class CloudArchiveUI;

class CloudArchiveManager : public Singleton<CloudArchiveManager> {
public:
    // Set when the panel starts; empty once the login scene has gone.
    Ref<CloudArchiveUI> cloudArchiveUI;

    void AddADPoint();
    // Within today's limit on downloads, which counts the one that is asked for.
    void LoadCloudArc();
    void CoverCloudArc();
};

}  // namespace game
