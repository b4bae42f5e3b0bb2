// relate FILE A B: the relationship search between IDs A and B, picked in
// that order as in the window. Every message box of its answer is printed: its caption on one line, its message (line breaks as single
// line ends, a break at the end dropped), then a line "--".
//
// relate --all FILE A B: every link between A and B, one line each, the
// nearest first, as the window's list shows them.
#include <iostream>

#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "database/family_links.h"
#include "search/all_relationships/all_relationships.h"
#include "search/all_relationships/all_relationships_texts.h"
#include "search/relationship/relationship_finder.h"
#include "search/relationship/relationship_texts.h"

namespace gorvane::cli {

namespace {

bool readId(const std::string& text, int& id) {
    try {
        std::size_t used = 0;
        id = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

void printEveryLink(const Database& db, int a, int b) {
    namespace texts = all_relationships_texts;
    const AllRelationships answer = findAllRelationships(db, *parentFamiliesOfFile(db), a, b);
    if (answer.samePerson) {
        std::cout << relationship_texts::kDuplicateText << '\n';
        return;
    }
    if (answer.links.empty()) std::cout << texts::noLinkLine(nameOf(db, a), nameOf(db, b)) << '\n';
    for (const RelationshipLink& link : answer.links) std::cout << link.text << '\n';
    if (answer.notListed > 0) std::cout << texts::notListedLine(answer.notListed) << '\n';
}

}  // namespace

int relate(const Args& given) {
    Args args = given;
    const bool every = !args.empty() && args[0] == "--all";
    if (every) args.erase(args.begin());
    int a = 0;
    int b = 0;
    if (args.size() != 3 || !readId(args[1], a) || !readId(args[2], b)) {
        return usageError({"relate"});
    }
    CliSession session;
    const OpenOutcome opened = openForCli(session, args[0]);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 1;
    }
    const Database& db = session.database;
    for (int id : {a, b}) {
        if (id < 1 || id > db.maxindividual || id > db.individualBound()) {
            std::cerr << "no individual " << id << " in " << args[0] << '\n';
            return 2;
        }
    }
    if (every) {
        printEveryLink(db, a, b);
        return 0;
    }
    RelationshipSearch search;
    search.firstperson = a;
    search.secondperson = b;
    const RelationshipAnswer answer = findRelationship(db, search, session.prompter);
    for (const RelationshipWords& words : answer.words) {
        std::cout << words.caption << '\n' << withPlainBreaks(words.text) << "\n--\n";
    }
    return 0;
}

}  // namespace gorvane::cli
