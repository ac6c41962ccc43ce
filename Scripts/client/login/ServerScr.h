#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/MyVector.h"
#include "client/ui/IActionListener.h"

namespace kav {

/// The server picker: a grid with one button for each server.
class ServerScr : public mScreen, public IActionListener {
public:
    ServerScr();

    MyVector<Command> vecServer;
    int mainSelect = 0;

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const ActionParam& p) override;

private:
    void listServers();
    void sort();
    void moveHighlight();

    int numw = 2;
    int numh = 0;
};

} // namespace kav
