/*
 * Checks the order in which NotifyManager offers popups, using sources that only journal the calls
 * they get. A test adds sources to a Queue, calls Init, then ShowPopUps, and closes popups by
 * hand. Closing one makes the manager carry on within the same call, so the next lines can be read
 * straight away. An optional popup ends the run, while a required one lets it continue.
 */
#include "framework/popup/NotifyManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;

namespace {
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A source whose popup stays open until the test closes it.
class Source final : public NotifyHelperBase {
public:
    // The two flags act at different points: wants answers NeedShowPopUp, so a false one is passed
    // over without being asked to show, while accepts is what ShowPopUp returns once it is asked.
    Source(Journal& j, std::string name, int priority, NotifyStatus status, bool wants = true,
           bool accepts = true)
        : _journal(j), _name(std::move(name)), _wants(wants), _accepts(accepts) {
        Priority = priority;
        Status = status;
    }
    void Init() override { _journal.lines.push_back(_name + ".Init"); }
    bool ShowPopUp() override {
        _journal.lines.push_back(_name + (_accepts ? ".Show" : ".Declined"));
        return _accepts;
    }
    bool NeedShowPopUp() const override { return _wants; }
    void UnloadResourcesIfNotShown() override { _journal.lines.push_back(_name + ".Unload"); }
    // Plays the part of the user closing the popup, and so moves the queue on.
    void Close() { OnPopUpClosedEvent(); }
    void Want(bool wants) { _wants = wants; }

private:
    Journal& _journal;
    std::string _name;
    bool _wants;
    bool _accepts;
};

using Lines = std::vector<std::string>;

struct Queue {
    Journal journal;
    NotifyManager manager;
    // The showing flag is static, so a popup left open by one test would otherwise be seen by the
    // next.
    Queue() { NotifyManager::ResetPopUpIsShowing(); }
    ~Queue() { NotifyManager::ResetPopUpIsShowing(); }
    std::shared_ptr<Source> Add(std::string name, int priority, NotifyStatus status,
                                bool wants = true, bool accepts = true) {
        auto s =
            std::make_shared<Source>(journal, std::move(name), priority, status, wants, accepts);
        manager.Notifies.push_back(s);
        return s;
    }
};
} // namespace

TEST(NotifyManager, RequiredPopupsChainAndTheFirstOptionalEndsTheRun) {
    Queue q;
    auto required = q.Add("Required50", 50, NotifyStatus::Required);
    auto optional = q.Add("Optional20", 20, NotifyStatus::Optional);
    q.manager.Init();
    EXPECT_EQ(q.journal.Take(), (Lines{"Required50.Init", "Optional20.Init"}));
    q.manager.ShowPopUps();
    EXPECT_EQ(q.journal.Take(), (Lines{"Required50.Show"}));
    EXPECT_TRUE(NotifyManager::PopUpIsShowing());
    required->Close();
    EXPECT_EQ(q.journal.Take(), (Lines{"Optional20.Show"}));
    optional->Close();
    EXPECT_TRUE(q.journal.Take().empty());
    EXPECT_FALSE(NotifyManager::PopUpIsShowing());
}

TEST(NotifyManager, AnOptionalPopupFirstLeavesTheRestUnshown) {
    Queue q;
    auto optional = q.Add("Optional50", 50, NotifyStatus::Optional);
    q.Add("Required20", 20, NotifyStatus::Required);
    q.manager.Init();
    q.journal.Take();
    q.manager.ShowPopUps();
    EXPECT_EQ(q.journal.Take(), (Lines{"Optional50.Show"}));
    optional->Close();
    // The run ended with the optional popup, so the required source is told to release its
    // resources without having been shown.
    EXPECT_EQ(q.journal.Take(), (Lines{"Required20.Unload"}));
    q.manager.ShowPopUps();
    EXPECT_TRUE(q.journal.Take().empty()) << "a second run from the public entry shows nothing";
}

TEST(NotifyManager, EqualPrioritiesFavourTheLaterSourceAndDeclinesMoveOn) {
    Queue q;
    auto early = q.Add("Early", 10, NotifyStatus::Required);
    auto late = q.Add("Late", 10, NotifyStatus::Required);
    q.Add("Shy", 30, NotifyStatus::Required, true, false);
    auto idle = q.Add("Idle", 99, NotifyStatus::Required, false);
    q.manager.Init();
    q.journal.Take();
    q.manager.ShowPopUps();
    // Idle has the highest priority but does not want to show, so Shy at 30 is asked first and
    // declines. Early and Late tie at 10, and the one added later goes first.
    EXPECT_EQ(q.journal.Take(), (Lines{"Shy.Declined", "Late.Show"}));
    late->Close();
    EXPECT_EQ(q.journal.Take(), (Lines{"Early.Show"}));
    early->Close();
    // Nothing wants to show any more; the idle source kept its place and is told to release.
    EXPECT_EQ(q.journal.Take(), (Lines{"Idle.Unload"}));
    // Sources that were shown or declined have left the list, so only Idle remains.
    ASSERT_EQ(q.manager.Notifies.size(), 1u);
    EXPECT_EQ(q.manager.Notifies[0], idle);
}

TEST(NotifyManager, AnEmptyManagerEndsAtOnce) {
    Queue q;
    q.manager.Init();
    // With no sources the run ends inside this call and must not leave the showing flag set.
    q.manager.ShowPopUps();
    EXPECT_TRUE(q.journal.Take().empty());
    EXPECT_FALSE(NotifyManager::PopUpIsShowing());
}
