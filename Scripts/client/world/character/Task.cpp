/*
 * Keeps the own character's main task and its side orders in step with the server. onTask replaces
 * taskMaint, onNextStep moves it to the next step and onProgress sets the count within the step.
 * The first two end in Char::taskAction, which limits the step index, announces the step through
 * tellStep and has unlockControls decide which controls and panel tabs are available. clearTask
 * drops the task together with its items in the bag. The orders live in a list of their own,
 * taskOrders, and don't affect the controls.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Res.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharMessages.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

// Serves both as the speaker's template and as its charID.
constexpr int MASCOT = 5;
// Lowest taskId that allows flying; the two below are thresholds of the same sort.
constexpr int FIRST_FLYING_TASK = 3;
constexpr int FIRST_CLAN_TASK = 12;
constexpr int FIRST_SEASONED_TASK = 11;

/// A text that starts with "#" is spoken by the notices' mascot.
void tellStep(const Char& me, const std::string& content, bool isNextStep) {
    GameScr& screen = GameScr::gI();
    if (content.starts_with('#')) {
        // Outside the game screen a spoken step is dropped, not turned into a plain notice.
        if (!GameCanvas::gI().isCurrent<GameScr>())
            return;
        const auto& portraits = screen.info1->charId;
        // The third portrait of the character's race, or 0 when the table has no row for that
        // race.
        const int avatar = portraits.has(me.cgender) ? portraits[me.cgender][2] : 0;
        auto speaker = makeRef<Npc>(MASCOT, 0, -100, -100, MASCOT, avatar);
        speaker->charID = MASCOT;
        // The marker is cut off: "#Hello" is spoken as "Hello". Spoken steps ignore isNextStep,
        // which matters only to plain notices.
        ChatPopup::addNextPopUpMultiLine(content.substr(1), speaker);
    } else if (isNextStep && !content.empty()) {
        screen.info1->addInfo(content);
    }
}

/// The first task brings the controls in one by one.
void unlockControls(const Task& task) {
    GameScr& screen = GameScr::gI();
    screen.isHaveSelectSkill = task.taskId != 0;
    screen.left = nullptr;
    // In task 0 the left command stays empty, and the focus command on the right appears from step
    // 5.
    if (task.taskId == 0) {
        Hint::gI().isViewMap = Hint::gI().isViewPotential = false;
        screen.right = task.index >= 5 ? screen.cmdFocus : nullptr;
        // The magic tree and the radar show at step 4 and are hidden before it. From step 5 on
        // this block no longer touches them, so they keep their last state.
        if (task.index <= 4) {
            MagicTree::shared().isPaint = task.index == 4;
            screen.isPaintRada = task.index == 4 ? 1 : -1;
        }
    } else if (task.taskId >= 1) {
        screen.right = screen.cmdFocus;
        screen.left = screen.cmdMenu;
    }
    // A negative taskId matches neither branch above and hides the map tab as well.
    Panel::shared().isPaintMap = task.taskId >= 0;
    Panel::shared().hasClanTab = task.taskId >= FIRST_CLAN_TASK;
}

void readSteps(Task& task, myReader& reader) {
    GameScr& screen = GameScr::gI();
    const int steps = reader.checkedCount(reader.readByte());
    screen.tasks = screen.mapTasks = Table<int>(steps);
    // Every step starts without a target; onTask fills in those that follow at the end of the
    // message.
    task.counts = Table<int>(steps, -1);
    for (int step = 0; step < steps; ++step) {
        task.subNames.push_back(Res::changeString(reader.readUTF()));
        screen.tasks[step] = reader.readByte();
        screen.mapTasks[step] = reader.readShort();
        task.contentInfo.push_back(Res::changeString(reader.readUTF()));
    }
}

void onTask(Message& message) {
    myReader& reader = message.reader();
    // A new task sets the longest taskTick; the next step sets 100 and mere progress 50.
    GameCanvas::gI().taskTick = 150;
    const int textWidth = Panel::shared().WIDTH_PANEL - 20;
    auto task = makeRef<Task>();
    task->taskId = reader.readShort();
    task->index = reader.readByte();
    task->names = mFont::tahoma_7b_green2.splitFontArray(Res::changeString(reader.readUTF()), textWidth);
    task->details = mFont::tahoma_7.splitFontArray(Res::changeString(reader.readUTF()), textWidth);
    readSteps(*task, reader);

    const auto me = Char::myCharz();
    me->taskMaint = task;
    // The count and the targets are an optional tail. If the message ends early, the count stays 0
    // and the remaining steps keep -1. With three steps and two targets sent, counts ends as the
    // two values and -1.
    if (reader.available() > 0)
        task->count = reader.readShort();
    for (int& target : task->counts) {
        if (reader.available() > 0)
            target = reader.readShort();
    }
    if (me->npcFocus)
        Npc::clearEffTask();
    // Comes last, since it reads the steps and the task stored above.
    me->taskAction(true);
}

void onNextStep(Message&) {
    const auto me = Char::myCharz();
    GameCanvas::gI().taskTick = 100;
    if (!me->taskMaint)
        return;
    // May run past the last step; taskAction brings the index back into range. The count belongs
    // to the finished step and starts again at zero.
    ++me->taskMaint->index;
    me->taskMaint->count = 0;
    Npc::clearEffTask();
    me->taskAction(true);
}

void onProgress(Message& message) {
    const auto me = Char::myCharz();
    GameCanvas::gI().taskTick = 50;
    if (!me->taskMaint)
        return;
    me->taskMaint->count = message.reader().readShort();
    Npc::clearEffTask();
    // The hint position is optional; without it the former one stays.
    if (message.reader().available() > 0) {
        me->x_hint = message.reader().readShort();
        me->y_hint = message.reader().readShort();
    }
}

void onOrder(Message& message) {
    myReader& reader = message.reader();
    auto order = makeRef<TaskOrder>();
    order->taskId = reader.readByte();
    order->count = reader.readShort();
    order->maxCount = reader.readShort();
    order->name = reader.readUTF();
    order->description = reader.readUTF();
    order->killId = reader.readByte();
    order->mapId = reader.readByte();
    Char::myCharz()->taskOrders.addElement(order);
}

void onOrderProgress(Message& message) {
    const int kind = message.reader().readByte();
    const int count = message.reader().readShort();
    // Progress for a kind that isn't on the list is ignored.
    if (const auto order = Char::myCharz()->taskOrders.find([&](const TaskOrder& o) { return o.taskId == kind; }))
        order->count = count;
}

} // namespace

void Char::taskAction(bool isNextStep) {
    const Ref<Task> task = taskMaint;
    if (!task)
        return;
    // Without steps there is nothing to announce, and the limit below would be -1. With five steps
    // an index of 5 becomes 4, so the last step is announced again.
    if (!task->contentInfo.empty()) {
        task->index = std::min(task->index, task->contentInfo.size() - 1);
        tellStep(*this, task->contentInfo.valueOr(task->index), isNextStep);
    }
    Res::outz(text::concat("TASKx ", task->taskId));
    canFly = task->taskId >= FIRST_FLYING_TASK;
    unlockControls(*task);
    // Writes the same value on each call from this task on, so repeating it changes nothing.
    if (task->taskId >= FIRST_SEASONED_TASK)
        Rms::saveRMSString("fake", "aa");
}

void Char::clearTask() {
    taskMaint = nullptr;
    // Task items are cleared in place, so the other items keep their slots. Empty slots are null
    // and have to be tested first.
    for (Ref<Item>& item : arrItemBag) {
        if (item && item->template_->type == Item::TYPE_NHIEMVU)
            item = nullptr;
    }
    Panel::onItemsChanged();
    Npc::clearEffTask();
}

// CLEAR_TASK goes through onNotMap, the rest through on.
void registerTaskMessages(Controller& controller) {
    controller.on(Cmd::TASK_GET, onTask);
    controller.on(Cmd::TASK_NEXT, onNextStep);
    controller.on(Cmd::TASK_UPDATE, onProgress);
    controller.on(Cmd::GET_TASK_ORDER, onOrder);
    controller.on(Cmd::GET_TASK_UPDATE, onOrderProgress);
    controller.onNotMap(Cmd::CLEAR_TASK, [](Message&) { Char::myCharz()->clearTask(); });
}

} // namespace kav
