#pragma once

namespace kav {

/// Which of the four game-data blocks the running login still waits for.
class GameDataDownload {
public:
    static GameDataDownload& gI();

    /// A login has been accepted, and the server has not yet been told that the client is ready.
    bool isUpdateAll = false;
    bool isUpdateData = false;
    bool isUpdateMap = false;
    bool isUpdateSkill = false;
    bool isUpdateItem = false;

    bool hasAllBlocks() const { return !isUpdateData && !isUpdateMap && !isUpdateSkill && !isUpdateItem; }
    /// The login form's step: sends `finishUpdate` once, when the last block is in place.
    void finishWhenComplete();
};

} // namespace kav
