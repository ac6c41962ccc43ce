#pragma once

#include "client/ui/IActionListener.h"
#include "client/world/monsters/Npc.h"

namespace kav {

class Image;
class myReader;
class PopUp;

/// The tree at home, on which beans grow.
class MagicTree : public Npc, public IActionListener {
public:
    struct Shared {
        bool isPaint = true; ///< Whether the tree's sign shows; the first task hides it until its step 4.
    };
    static Shared& shared();

    /// Also puts up the tree's sign.
    MagicTree(int npcId, int status, int cx, int cy, int templateId, int avatar);

    void readState(myReader& reader);
    /// Lets the beans fly off until `beansLeft` remain.
    void harvest(int beansLeft, int countdown);

    void update() override;
    void paint(mGraphics& g) override;
    /// The top of the name over the tree, in map pixels.
    int nameTop() const;
    /// Where the name is centred: over the tree, or moved in just enough to stay whole at a side of the view.
    int nameCentre() const;
    void perform(int idAction, const ActionParam& param) override;

    int id = 0; ///< The tree's small image; 0 until the server has described it.
    int level = 0;
    int currPeas = 0;
    int maxPeas = 0;
    bool isUpdate = false; ///< It is being upgraded.
    bool isPeasEffect = false;
    std::string name;
    Ref<PopUp> p;

private:
    bool isCounting() const;
    Point beanPoint(int index) const;
    void refreshWhenDue();
    void rebuildSign();
    void updateHarvest();

    Ref<Image> pea;
    Table<Point> peaPositions; ///< From the top left corner of the picture.
    int remainPeas = 0;
    int delay = 0;
    int signHeight = 0; ///< The picture's height when the sign was placed.
    bool waitToUpdate = false;
    bool isUpdateTree = false;
};

} // namespace kav
