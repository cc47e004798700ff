#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace quillstone {

/// A query of a database: where it is, the SQL, and the values of its named parameters.
///
/// Url is "sqlite:PATH" or "postgresql://USER@HOST:PORT/DB"
/// (HOST may be a socket folder written with %2F for '/', or given as "?host=/folder"; other
/// options: sslmode, sslrootcert, sslcert, sslkey, passfile, connect_timeout, application_name,
/// target_session_attrs). A password never goes into the URL: the server's password comes from
/// the PGPASSWORD environment variable or a password file (~/.pgpass, PGPASSFILE).
///
/// Sql names its parameters as ":name" placeholders; Parameters gives their values separately
/// (names with or without the colon), and they are bound, never pasted into the SQL text. The
/// result's column names are the column keys; NULL becomes an empty cell, numbers keep the
/// database's text and dates and times are written in ISO form (2026-01-31, 2026-01-31T09:30:00).
///
/// A query only reads, and the database itself holds it to that before anything runs: an SQLite
/// file is opened read-only (immutable when that makes no file beside it and misses nothing
/// committed), an authorizer lets the statement only select, read and call functions that do not
/// reach files, and a statement that SQLite does not call read-only is refused before its first
/// step; a PostgreSQL session's transactions are read-only, the query is one prepared statement
/// (a second one is an error before anything runs) and a statement that returns no rows is refused
/// before it runs. Either database stops a query after kMaxQuerySeconds (data/DataLimits.h), or
/// after TimeLimit when the host sets a shorter one.
struct DataQuery {
    std::string Url;
    std::string Sql;
    std::vector<std::pair<std::string, std::string>> Parameters;
    // How long the query may run; zero, or anything past kMaxQuerySeconds, is kMaxQuerySeconds.
    std::chrono::milliseconds TimeLimit{0};
};

} // namespace quillstone
