/*
 * Checks a tree of named nodes addressed by dotted paths, with values stored as text. GetOrAddNode
 * creates the missing nodes along a path while GetNode only looks them up, and the typed getters
 * and setters of the manager convert to and from that text.
 */
#include <gtest/gtest.h>

#include "framework/datanode/DataNodeManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {

TEST(DataNode, GetOrAddByPathBuildsTheChainOnce) {
  DataNodeManager tree;
  DataNode* coins = tree.GetOrAddNode("Player.Coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->Name(), "Coins");
  EXPECT_EQ(coins->FullName(), "Player.Coins");
  // Asking again returns the same node, so callers may compare pointers.
  EXPECT_EQ(tree.GetOrAddNode("Player.Coins"), coins);
  EXPECT_EQ(tree.GetNode("Player.Coins"), coins);
  EXPECT_EQ(tree.GetNode("Player")->GetChild("Coins"), coins);
  EXPECT_EQ(tree.Root().ChildCount(), 1);
  EXPECT_EQ(tree.GetNode(""), &tree.Root());
  // A failed lookup gives null and adds nothing, whether the last part is missing or already the
  // first.
  EXPECT_EQ(tree.GetNode("Player.Gems"), nullptr);
  EXPECT_EQ(tree.GetNode("Nobody.Coins"), nullptr);
}

// HasValue follows whether a text was set, not what it says. The fallback is used only while
// nothing is set, and ClearValue returns the node to that state.
TEST(DataNode, AbsentTextIsNotEmptyText) {
  DataNodeManager tree;
  DataNode* node = tree.GetOrAddNode("Flags.Placement");
  EXPECT_FALSE(node->HasValue());
  EXPECT_EQ(node->GetText("fallback"), "fallback");
  node->SetText("");
  EXPECT_TRUE(node->HasValue());
  EXPECT_EQ(node->GetText("fallback"), "");
  EXPECT_TRUE(tree.HasValue("Flags.Placement"));
  node->ClearValue();
  EXPECT_FALSE(tree.HasValue("Flags.Placement"));
}

TEST(DataNode, ChildrenKeepInsertionOrderAndCanBeRemoved) {
  DataNodeManager tree;
  DataNode* root = tree.GetOrAddNode("Player");
  for (const char* name : {"Zeta", "Alpha", "Mid"}) {
    root->GetOrAddChild(name);
  }
  // A repeated name finds the existing child, so the count stays at 3 and the order is unchanged.
  root->GetOrAddChild("Alpha");
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(root->GetChild(0)->Name(), "Zeta");
  EXPECT_EQ(root->GetChild(1)->Name(), "Alpha");
  EXPECT_EQ(root->GetChild(2)->Name(), "Mid");
  // An index past either end gives null.
  EXPECT_EQ(root->GetChild(3), nullptr);
  EXPECT_EQ(root->GetChild(-1), nullptr);
  EXPECT_EQ(root->Children().size(), 3u);
  EXPECT_TRUE(tree.RemoveNode("Player.Alpha"));
  EXPECT_FALSE(tree.RemoveNode("Player.Alpha"));
  EXPECT_FALSE(tree.RemoveNode(""));
  // Removal closes the gap: "Mid" moves from index 2 to 1, so indexes held across a removal go
  // stale.
  EXPECT_EQ(root->GetChild(1)->Name(), "Mid");
  EXPECT_EQ(root->GetChild(1)->Parent(), root);
}

TEST(DataNode, PathsWithAnEmptyPartAreRefused) {
  test::LogCapture capture;
  DataNodeManager tree;
  for (const char* bad : {"a..b", ".a", "a."}) {
    EXPECT_EQ(tree.GetOrAddNode(bad), nullptr) << bad;
  }
  EXPECT_EQ(capture.ErrorCount(), 3);
  // Not even the valid leading "a" of "a..b" is left behind, and each refused path logs one error.
  EXPECT_EQ(tree.Root().ChildCount(), 0);
}

TEST(DataNode, TypedHelpersForRuntimeFlags) {
  test::LogCapture capture;
  DataNodeManager tree;
  // A missing node quietly gives the default; the error count further down is still 0.
  EXPECT_FALSE(tree.GetBool("MenuFreshEntry"));
  EXPECT_TRUE(tree.GetBool("MenuFreshEntry", true));
  tree.SetBool("MenuFreshEntry", true);
  EXPECT_EQ(tree.GetText("MenuFreshEntry"), "true");
  EXPECT_TRUE(tree.GetBool("MenuFreshEntry"));
  tree.SetInt("Counts.Shots", -42);
  EXPECT_EQ(tree.GetInt("Counts.Shots"), -42);
  tree.SetText("AdResumePlacement", "resume_main");
  EXPECT_EQ(tree.GetText("AdResumePlacement"), "resume_main");
  EXPECT_EQ(capture.ErrorCount(), 0);
  tree.SetText("Counts.Bad", "12x");
  // "12x" is rejected as a whole, not read as 12. Each typed getter that meets it logs one error,
  // which makes 2.
  EXPECT_EQ(tree.GetInt("Counts.Bad", 5), 5);
  EXPECT_FALSE(tree.GetBool("Counts.Bad"));
  EXPECT_EQ(capture.ErrorCount(), 2);
}

}  // namespace sniper::framework
