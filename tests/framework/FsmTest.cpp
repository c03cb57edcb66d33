/*
 * Checks state machines and their manager by letting every state callback append a line to a log
 * in the owner, then comparing whole logs. Creating a machine runs the init callbacks, Start
 * enters one state, and the manager's update drives the current one. Destroying a machine, also
 * through the manager's destructor, still calls leave and destroy, which write to the owner, so an
 * Enemy has to be declared before its manager. Wrong requests are expected to return false or null
 * and log one error each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/FsmManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

struct Enemy {
  std::vector<std::string> log;
  // Lets a test act from inside the idle state's update; while empty, that state only logs.
  std::function<void(Fsm<Enemy>&)> onIdleUpdate;
};

// The name is a template argument, so each name yields a class of its own. It must be an array
// with static storage, like kIdle below, because a string literal is not allowed there.
template <const char* kName>
class TracedState : public FsmState<Enemy> {
 public:
  void OnInit(Fsm<Enemy>& fsm) override { fsm.Owner()->log.push_back(std::string("init ") + kName); }
  void OnEnter(Fsm<Enemy>& fsm) override { fsm.Owner()->log.push_back(std::string("enter ") + kName); }
  void OnUpdate(Fsm<Enemy>& fsm, float elapsed, float real) override {
    // std::to_string prints six decimals, so elapsed 0.5 and real 1.0 give "update Idle 0.500000
    // 1.000000".
    fsm.Owner()->log.push_back(std::string("update ") + kName + " " + std::to_string(elapsed) + " " + std::to_string(real));
  }
  void OnLeave(Fsm<Enemy>& fsm, bool shutdown) override {
    fsm.Owner()->log.push_back(std::string(shutdown ? "shutdown-leave " : "leave ") + kName);
  }
  void OnDestroy(Fsm<Enemy>& fsm) override { fsm.Owner()->log.push_back(std::string("destroy ") + kName); }
};

constexpr char kIdle[] = "Idle";
constexpr char kShoot[] = "Shoot";
class IdleState : public TracedState<kIdle> {
 public:
  // Logs before running the test's callback, so a state change made there appears after the update
  // line.
  void OnUpdate(Fsm<Enemy>& fsm, float elapsed, float real) override {
    TracedState<kIdle>::OnUpdate(fsm, elapsed, real);
    if (fsm.Owner()->onIdleUpdate) {
      fsm.Owner()->onIdleUpdate(fsm);
    }
  }
};
class ShootState : public TracedState<kShoot> {};
// A kind of shooting.
class AimedShootState : public ShootState {};

// Idle is added before Shoot, and the expected logs rely on that order for init and destroy. The
// manager owns the machine; the result is null when the name is already taken.
Fsm<Enemy>* MakeFsm(FsmManager& manager, Enemy& enemy, const std::string& name = "enemy-1") {
  return manager.CreateFsm<Enemy>(name, &enemy, std::make_unique<IdleState>(), std::make_unique<ShootState>());
}

}  // namespace

// Creation inits both states but enters neither; the machine is running only after Start. Machines
// are found by owner type as well as by name, so the same name under int is not found.
TEST(Fsm, CreateInitsEveryStateAndStartEntersTheFirstOne) {
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  Fsm<Enemy>* fsm = MakeFsm(manager, enemy);
  ASSERT_NE(fsm, nullptr);
  EXPECT_EQ(fsm->Name(), "enemy-1");
  EXPECT_EQ(fsm->Owner(), &enemy);
  EXPECT_EQ(fsm->StateCount(), 2);
  EXPECT_FALSE(fsm->IsRunning());
  EXPECT_TRUE(fsm->Start<IdleState>());
  EXPECT_TRUE(fsm->IsRunning());
  EXPECT_TRUE(fsm->IsCurrent<IdleState>());
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"init Idle", "init Shoot", "enter Idle"}));
  EXPECT_EQ(manager.GetFsm<Enemy>("enemy-1"), fsm);
  EXPECT_TRUE(manager.HasFsm<Enemy>("enemy-1"));
  EXPECT_FALSE(manager.HasFsm<int>("enemy-1"));
}

// Changing to the current state still leaves and enters it again. When the change comes from an
// update of 0.5, that time is not credited to the new state: its clock reads 0 and then 0.25 after
// the next update.
TEST(Fsm, ChangeStateLeavesThenEntersAlsoToItselfAndFromAnUpdate) {
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  Fsm<Enemy>* fsm = MakeFsm(manager, enemy);
  fsm->Start<IdleState>();
  enemy.log.clear();
  fsm->ChangeState<IdleState>();
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"leave Idle", "enter Idle"}));
  enemy.log.clear();
  enemy.onIdleUpdate = [](Fsm<Enemy>& f) { f.ChangeState<ShootState>(); };
  manager.Update(0.5f, 1.0f);
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"update Idle 0.500000 1.000000", "leave Idle", "enter Shoot"}));
  EXPECT_TRUE(fsm->IsCurrent<ShootState>());
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
  manager.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.25f);
}

// The two lookups differ on purpose: IsCurrent accepts a base class of the running state, while
// GetState does not, so ShootState is current here yet cannot be fetched.
TEST(Fsm, IsCurrentIsAnIsATest) {
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  auto* fsm = manager.CreateFsm<Enemy>("e", &enemy, std::make_unique<IdleState>(), std::make_unique<AimedShootState>());
  fsm->Start<AimedShootState>();
  EXPECT_TRUE(fsm->IsCurrent<ShootState>());
  EXPECT_TRUE(fsm->IsCurrent<AimedShootState>());
  EXPECT_FALSE(fsm->IsCurrent<IdleState>());
  EXPECT_EQ(fsm->GetState<ShootState>(), nullptr);  // states are found by their exact class
}

TEST(Fsm, RequestsInTheWrongStateLogOneErrorEach) {
  test::LogCapture capture;
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  Fsm<Enemy>* fsm = MakeFsm(manager, enemy);
  EXPECT_FALSE(fsm->ChangeState<ShootState>());  // not running
  EXPECT_FALSE(fsm->Start<AimedShootState>());    // no such state
  EXPECT_TRUE(fsm->Start<IdleState>());
  EXPECT_FALSE(fsm->Start<IdleState>());          // running already
  EXPECT_EQ(MakeFsm(manager, enemy), nullptr);    // the name is taken
  EXPECT_EQ(manager.CreateFsm<Enemy>("empty", &enemy, std::vector<std::unique_ptr<FsmState<Enemy>>>{}), nullptr);
  // Counts the two refused starts, the refused change, the taken name and the empty state list.
  // Adding the same state class twice is treated differently: it throws, so it is checked after
  // the count.
  EXPECT_EQ(capture.ErrorCount(), 5);
  EXPECT_THROW(manager.CreateFsm<Enemy>("twice", &enemy, std::make_unique<IdleState>(), std::make_unique<IdleState>()),
               engine::AssertionFailure);
}

TEST(Fsm, DestroyLeavesAndDestroysAndTheNameCanBeUsedAgain) {
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  Fsm<Enemy>* fsm = MakeFsm(manager, enemy);
  fsm->Start<ShootState>();
  enemy.log.clear();
  EXPECT_TRUE(manager.DestroyFsm<Enemy>("enemy-1"));
  // Only the current state is left, with the shutdown flag set; then all states are destroyed in
  // the order they were added, including Idle, which was never entered.
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"shutdown-leave Shoot", "destroy Idle", "destroy Shoot"}));
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_FALSE(manager.HasFsm<Enemy>("enemy-1"));
  {
    test::LogCapture capture;
    EXPECT_FALSE(manager.DestroyFsm<Enemy>("enemy-1"));
    EXPECT_EQ(capture.ErrorCount(), 1);
  }
  EXPECT_NE(MakeFsm(manager, enemy), nullptr);
}

// While a updates, it destroys b, which is still waiting for its turn, and creates c. The log of b
// holds no update line, and c, though started, is first updated in the next round. Machines a and
// c remain, hence the count of 2.
TEST(Fsm, MachinesMayBeCreatedAndDestroyedFromInsideAnUpdate) {
  Enemy first;
  Enemy second;
  Enemy third;
  FsmManager manager;
  Fsm<Enemy>* a = MakeFsm(manager, first, "a");
  Fsm<Enemy>* b = MakeFsm(manager, second, "b");
  a->Start<IdleState>();
  b->Start<IdleState>();
  first.onIdleUpdate = [&](Fsm<Enemy>&) {
    manager.DestroyFsm(b);
    MakeFsm(manager, third, "c")->Start<IdleState>();
    first.onIdleUpdate = nullptr;
  };
  // Removes the init and enter lines of b, so its log shows only what the destruction adds.
  second.log.clear();
  third.log.clear();
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(second.log, (std::vector<std::string>{"shutdown-leave Idle", "destroy Idle", "destroy Shoot"}));
  EXPECT_EQ(third.log, (std::vector<std::string>{"init Idle", "init Shoot", "enter Idle"}));  // no update yet
  EXPECT_EQ(manager.Count(), 2);
  manager.Update(0.1f, 0.1f);
  // A match at position 0 means the last line begins with this text, whatever times follow it.
  EXPECT_EQ(third.log.back().rfind("update Idle", 0), 0u);
}

TEST(Fsm, DataUnderTextKeys) {
  Enemy enemy;  // outlives the machines that point at it
  FsmManager manager;
  Fsm<Enemy>* fsm = MakeFsm(manager, enemy);
  // The value types are spelled out because each later read has to ask for the type that was
  // stored.
  fsm->SetData("hits", std::int32_t{2});
  fsm->SetData("name", std::string("sniper"));
  fsm->SetData("speed", 1.5f);
  EXPECT_EQ(fsm->GetData<std::int32_t>("hits"), 2);
  EXPECT_EQ(fsm->GetData<std::string>("name"), "sniper");
  EXPECT_FLOAT_EQ(fsm->GetData<float>("speed"), 1.5f);
  EXPECT_EQ(fsm->GetData<bool>("hits", true), true);  // another type: the fallback
  EXPECT_TRUE(fsm->RemoveData("hits"));
  EXPECT_FALSE(fsm->HasData("hits"));
}

// The end of the inner scope destroys the manager with a machine still running. The owner lives
// outside it, so the log can be read afterwards.
TEST(Fsm, ShutdownOfTheComponentDestroysEveryMachine) {
  Enemy enemy;
  {
    FsmManager manager;
    MakeFsm(manager, enemy)->Start<IdleState>();
    enemy.log.clear();
  }
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"shutdown-leave Idle", "destroy Idle", "destroy Shoot"}));
}

}  // namespace sniper::framework
