/*
 * Chooses which screen should pop up and opens it later from the head of a queue. Choosing and
 * opening are separate steps, so OpenPopup looks again at what it needs at the moment of opening.
 */
#include "data/daily/PopupDataModule.h"

#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/RemarkDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/server/ServerSettings.h"

namespace sniper::data {

void PopupDataModule::QueueMenuPopup() {
  SignInDataModule* signIn = FindDataModule<SignInDataModule>(*this);
  const RemarkDataModule* remark = FindDataModule<RemarkDataModule>(*this);
  OnlineBoxDataModule* boxes = FindDataModule<OnlineBoxDataModule>(*this);
  // The order is the priority: sign-in, then rating, then box. TryOfferBox comes last because it
  // changes the offer state, so it must run only when neither of the others applies.
  if (signIn != nullptr && !signIn->IsSignedToday()) {
    m_Queue.push_back(PopupKind::Login_CheckIn_Type);
  } else if (remark != nullptr && remark->IsRatePromptDue()) {
    m_Queue.push_back(PopupKind::Battle_Comment_Type);
  } else if (boxes != nullptr && boxes->TryOfferBox()) {
    m_Queue.push_back(PopupKind::Battle_BoxBonus_Type);
  }
}

PopupKind PopupDataModule::TakeNextPopup() {
  if (m_Queue.empty()) {
    return PopupKind::Null;
  }
  const PopupKind head = m_Queue.front();
  m_Queue.pop_front();
  return head;
}

void PopupDataModule::PushPopupFront(PopupKind kind) {
  if (m_Queue.empty()) {
    m_Queue.push_back(kind);
  } else {
    // The old head is lost, while the entries behind it stay.
    m_Queue.front() = kind;
  }
}

void PopupDataModule::ShowNextPopup() {
  const PopupKind kind = TakeNextPopup();
  if (kind != PopupKind::Null) {
    OpenPopup(kind);
  }
}

void PopupDataModule::ShowPopupNow(PopupKind kind) {
  // With two popups queued, the first is replaced and removed by the next call, and the second
  // remains for later.
  PushPopupFront(kind);
  ShowNextPopup();
}

void PopupDataModule::OpenPopup(PopupKind kind) {
  switch (kind) {
    case PopupKind::Login_CheckIn_Type:
      Outside().OpenScreen(core::UIFormId::UISignInForm, {});
      return;
    case PopupKind::Battle_BoxBonus_Type: {
      const OnlineBoxDataModule* boxes = FindDataModule<OnlineBoxDataModule>(*this);
      // A later failed TryOfferBox resets the type to 0, and the queued popup then opens nothing.
      if (boxes != nullptr && boxes->OfferedType > 0) {
        Outside().OpenScreen(core::UIFormId::UIOnlineBoxForm, 0);
      }
      return;
    }
    case PopupKind::Battle_Comment_Type:
      // The server setting chooses between the store's review request and the game's own screen.
      if (ServerSettings::GetInstance().IsNativeReviewOn()) {
        Outside().RequestStoreReview();
      } else {
        Outside().OpenScreen(core::UIFormId::UICommentFrom, {});
      }
      return;
    default:
      return;
  }
}

}  // namespace sniper::data
