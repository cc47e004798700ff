#pragma once
#include <string>

#include "data/SqlCursor.h"

namespace quillstone {

// Where and how to connect, taken apart from a database URL: "sqlite:PATH" or
// "postgresql://USER@HOST:PORT/DB?OPTIONS" (see DataQuery).
struct DatabaseTarget {
    bool sqlite = false;
    std::string file;        // for SQLite
    PostgresTarget postgres; // for PostgreSQL
};

// False with a one-line reason when the URL is not one the readers connect to: another kind of
// database, a malformed part, an option they do not know, or a password (which never goes into
// the URL; the reason says where it goes instead).
bool parseDatabaseUrl(const std::string& url, DatabaseTarget& target, std::string& error);

// True when the URL carries a password, as USER:PASSWORD@ or as a password option.
bool databaseUrlHoldsPassword(const std::string& url);

// The reason given for a password in a database URL, as written (callers compare with it) and in
// the reader's language (see LibraryText), as it is shown.
extern const char* const kDatabasePasswordAdvice;
std::string databasePasswordAdvice();

} // namespace quillstone
