/*
 * Drives a procedure state machine and compares the exact sequence of callbacks it makes. The
 * traced procedures append a line per callback to the vector behind g_Log, so a test clears the
 * log, acts, and compares. The fixture registers A, B and B2 and initializes the machine before
 * each test; TearDown shuts it down while the log is still attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Must point to a live vector whenever a traced callback can run, including the destroy calls made
// by Shutdown.
std::vector<std::string>* g_Log = nullptr;

// Writes its callbacks to the shared log under the name given by the derived class.
class Traced : public ProcedureBase {
 public:
  void OnInit(ProcedureManager&) override { g_Log->push_back(std::string("init ") + Name()); }
  void OnEnter(ProcedureManager&) override {
    ++enters;
    g_Log->push_back(std::string("enter ") + Name());
  }
  void OnUpdate(ProcedureManager& m, float, float) override {
    g_Log->push_back(std::string("update ") + Name());
    if (onUpdate) {
      onUpdate(m);
    }
  }
  // The prefix tells a leave caused by Shutdown from one caused by a change.
  void OnLeave(ProcedureManager&, bool shutdown) override {
    g_Log->push_back(std::string(shutdown ? "shutdown-leave " : "leave ") + Name());
  }
  void OnDestroy(ProcedureManager&) override { g_Log->push_back(std::string("destroy ") + Name()); }
  // Empty unless a test sets it; lets a test act on the machine from inside an update.
  std::function<void(ProcedureManager&)> onUpdate;
  int enters = 0;
};

class ProcA : public Traced {
 public:
  const char* Name() const override { return "A"; }
};
class ProcB : public Traced {
 public:
  const char* Name() const override { return "B"; }
};
// A kind of B.
class ProcB2 : public ProcB {
 public:
  const char* Name() const override { return "B2"; }
};

struct ChangeEventArgs : EventArgsOf<ChangeEventArgs> {
  void Clear() override {}
};

// The machine owns the procedures; a, b and b2 merely refer to them.
class ProcedureManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Log = &log;
    a = &machine.Add(std::make_unique<ProcA>());
    b = &machine.Add(std::make_unique<ProcB>());
    b2 = &machine.Add(std::make_unique<ProcB2>());
    machine.Initialize();
    // Drops the three init lines so that tests start from an empty log.
    log.clear();
  }
  void TearDown() override {
    machine.Shutdown();
    g_Log = nullptr;
  }
  std::vector<std::string> log;
  ProcedureManager machine;
  ProcA* a = nullptr;
  ProcB* b = nullptr;
  ProcB2* b2 = nullptr;
};

}  // namespace

TEST_F(ProcedureManagerTest, InitRunsOnceForEveryProcedureInOrder) {
  std::vector<std::string> initLog;
  g_Log = &initLog;
  ProcedureManager m;
  m.Add(std::make_unique<ProcA>());
  m.Add(std::make_unique<ProcB>());
  m.Initialize();
  EXPECT_EQ(initLog, (std::vector<std::string>{"init A", "init B"}));
  EXPECT_THROW(m.Initialize(), engine::AssertionFailure);
  m.Shutdown();
  EXPECT_EQ(initLog.back(), "destroy B");
  // Needed before this test returns: TearDown shuts down the fixture's machine, whose destroy
  // lines would otherwise go to the local vector that is gone by then.
  g_Log = &log;
}

TEST_F(ProcedureManagerTest, AChangeLeavesTheOldThenEntersTheNewInsideTheCall) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  // Changing to the current procedure is a full restart with leave and enter, not a no-op.
  const std::vector<Case> cases = {
      {"A to B", [&] { machine.ChangeState<ProcB>(); }, {"leave A", "enter B"}},
      {"A to A", [&] { machine.ChangeState<ProcA>(); }, {"leave A", "enter A"}},
  };
  for (const Case& c : cases) {
    // On the second round B is still current, so this also starts A again on a running machine;
    // the log is cleared afterwards to hide that.
    machine.Start<ProcA>();
    log.clear();
    c.change();
    EXPECT_EQ(log, c.expected) << c.name;
  }
  EXPECT_EQ(a->enters, 3);  // two starts and the restart
}

TEST_F(ProcedureManagerTest, AChangeFromInsideAnUpdateTakesEffectAtOnce) {
  machine.Start<ProcA>();
  a->onUpdate = [](ProcedureManager& m) { m.ChangeState<ProcB>(); };
  log.clear();
  machine.Update(0.1f, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"update A", "leave A", "enter B"}));
  EXPECT_TRUE(machine.IsCurrent<ProcB>());
  // The 0.1 seconds of the update that made the change are not credited to B.
  EXPECT_FLOAT_EQ(machine.GetCurrentProcedureTime(), 0.0f);
}

TEST_F(ProcedureManagerTest, AChangeFromInsideAnEventHandlerTakesEffectAtOnce) {
  EventBus bus;
  int owner = 0;
  machine.Start<ProcA>();
  bus.Subscribe(ChangeEventArgs::EventId(), HandlerKey{&owner, 0}, [&](const void*, const GameEventArgs&) {
    machine.ChangeState<ProcB>();
    // Being last in the log, this line proves that B was entered before ChangeState returned.
    log.push_back("after change");
  });
  log.clear();
  bus.Fire(nullptr, ReferencePool::Acquire<ChangeEventArgs>());
  bus.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"leave A", "enter B", "after change"}));
}

TEST_F(ProcedureManagerTest, IsCurrentIsAnIsATest) {
  machine.Start<ProcB2>();
  EXPECT_TRUE(machine.IsCurrent<ProcB2>());
  EXPECT_TRUE(machine.IsCurrent<ProcB>());
  EXPECT_TRUE(machine.IsCurrent<ProcedureBase>());
  EXPECT_FALSE(machine.IsCurrent<ProcA>());
  EXPECT_EQ(machine.GetCurrentAs<ProcB>(), b2);
  // The lookup gives b, although b2 is the current one and is a ProcB too.
  EXPECT_EQ(machine.GetProcedure<ProcB>(), b);
  machine.ChangeState<ProcB>();
  EXPECT_FALSE(machine.IsCurrent<ProcB2>());
}

TEST_F(ProcedureManagerTest, ChangeToAnUnknownProcedureLogsAndKeepsTheCurrent) {
  struct Unknown : ProcedureBase {
    const char* Name() const override { return "Unknown"; }
  };
  test::LogCapture capture;
  machine.Start<ProcA>();
  machine.ChangeState<Unknown>();
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_TRUE(machine.IsCurrent<ProcA>());
}

TEST_F(ProcedureManagerTest, ShutdownLeavesTheCurrentThenDestroysAll) {
  machine.Start<ProcA>();
  log.clear();
  machine.Shutdown();
  // The current procedure is left first, then the procedures are destroyed in the order they were
  // added.
  EXPECT_EQ(log, (std::vector<std::string>{"shutdown-leave A", "destroy A", "destroy B", "destroy B2"}));
  // A second Shutdown adds no lines; TearDown counts on this, as it calls Shutdown once more.
  machine.Shutdown();
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(ProcedureManagerTest, ProcedureDataKeepsItsType) {
  machine.SetInt("Level", 12);
  // Too large for 32 bits, so a narrowed value would not compare equal.
  machine.SetLong("Stamp", std::int64_t{1} << 40);
  machine.SetBool("Restart", true);
  machine.SetData("Scene", std::int32_t{3});
  EXPECT_EQ(machine.GetInt("Level"), 12);
  EXPECT_EQ(machine.GetLong("Stamp"), std::int64_t{1} << 40);
  EXPECT_TRUE(machine.GetBool("Restart"));
  EXPECT_EQ(machine.GetInt("Scene"), 3);
  // Another type than stored, or absent: the fallback.
  EXPECT_EQ(machine.GetInt("Stamp", -1), -1);
  // There is no widening: 12 stored as an int is not readable as a long, and the fallback -1 comes
  // back.
  EXPECT_EQ(machine.GetLong("Level", -1), -1);
  EXPECT_FALSE(machine.GetBool("Missing"));
  EXPECT_TRUE(machine.HasData("Level"));
  EXPECT_TRUE(machine.RemoveData("Level"));
  EXPECT_FALSE(machine.HasData("Level"));
  EXPECT_FALSE(machine.RemoveData("Level"));
}

}  // namespace sniper::framework
