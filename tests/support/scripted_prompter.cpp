/*
 * Each Prompter call is recorded first and then answered from the front of its own queue, with a
 * default when that queue is empty. Message boxes default according to their button set, input and
 * file dialogs default to no answer, the date check to accepting the proposed text, the header
 * form to leaving the fields unchanged, and a choice to its initial entry.
 */
#include "support/scripted_prompter.h"

namespace gorvane::test {

namespace {
// The first button of each set: YesNoCancel gives Yes and AbortRetryIgnore gives Abort.
MessageAnswer defaultAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel: return MessageAnswer::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Retry;
        case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    }
    // Reached only for a value outside the listed enumerators.
    return MessageAnswer::Ok;
}

template <typename T>
T takeFront(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

MessageAnswer ScriptedPrompter::message(std::string_view text, std::string_view caption, MessageIcon icon,
                                        MessageButtons buttons) {
    messages.push_back({std::string(text), std::string(caption), icon, buttons, std::nullopt});
    // message and messageWithDefault draw on the same queue, so answers are consumed in the order
    // the questions are asked, whatever their kind.
    return takeFront(messageAnswers, defaultAnswer(buttons));
}

MessageAnswer ScriptedPrompter::messageWithDefault(std::string_view text, std::string_view caption,
                                                   MessageIcon icon, MessageButtons buttons,
                                                   MessageAnswer defaultAnswer) {
    // The named default is recorded with the message and is also the answer when the queue is
    // empty.
    messages.push_back({std::string(text), std::string(caption), icon, buttons, defaultAnswer});
    return takeFront(messageAnswers, defaultAnswer);
}

std::optional<std::string> ScriptedPrompter::input(std::string_view prompt, std::string_view caption,
                                                   std::string_view defaultText) {
    inputs.push_back({std::string(prompt), std::string(caption), std::string(defaultText)});
    // An empty optional stands for a cancelled input box, both as the default and when queued.
    return takeFront(inputAnswers, std::optional<std::string>{});
}

std::optional<std::string> ScriptedPrompter::openFileName(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return takeFront(openAnswers, std::optional<std::string>{});
}

std::optional<std::string> ScriptedPrompter::saveFileName(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return takeFront(saveAnswers, std::optional<std::string>{});
}

DateCheckResult ScriptedPrompter::dateCheck(std::string_view message, std::string_view proposed) {
    dateChecks.emplace_back(std::string(message), std::string(proposed));
    // By default the proposed text comes back unchanged with Accept.
    return takeFront(dateCheckAnswers, DateCheckResult{DateCheckAnswer::Accept, std::string(proposed)});
}

bool ScriptedPrompter::headerForm(HeaderFields& fields) {
    headersShown.push_back(fields);
    // On Cancel the fields shown are recorded but left as they were, and no queued answer is
    // consumed.
    if (cancelHeaderForm) return false;
    if (!headerAnswers.empty()) {
        // A queued answer replaces every field at once, not just those that differ.
        fields = headerAnswers.front();
        headerAnswers.pop_front();
    }
    return true;
}

int ScriptedPrompter::choice(const ChoiceRequest& request) {
    choices.push_back(request);
    // whileChoosing runs after the request is recorded and before it is answered, so the callback
    // already sees the request in choices.
    if (whileChoosing) whileChoosing(request);
    return takeFront(choiceAnswers, request.initial);
}

void ScriptedPrompter::prompt(std::string_view text) { prompts.emplace_back(text); }

// busyDepth counts nesting: each busy(true) must be matched by a busy(false) to return it to 0,
// and an unmatched busy(false) makes it negative.
void ScriptedPrompter::busy(bool on) { busyDepth += on ? 1 : -1; }

void ScriptedPrompter::progress(long long done, long long total) {
    // Only the latest total is kept here, while progressCalls keeps every pair in order.
    lastProgressTotal = total;
    progressCalls.emplace_back(done, total);
}

}  // namespace gorvane::test
