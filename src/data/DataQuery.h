#pragma once
#include <string>
#include <utility>
#include <vector>

namespace quillstone {

// A query of a database: where it is, the SQL, and the values of its named parameters.
//
// Url is "sqlite:PATH" (the file is opened read-only) or "postgresql://USER@HOST:PORT/DB"
// (HOST may be a socket folder written with %2F for '/', or given as "?host=/folder"; other
// options: sslmode, sslrootcert, sslcert, sslkey, passfile, connect_timeout, application_name,
// target_session_attrs). A password never goes into the URL: the server's password comes from
// the PGPASSWORD environment variable or a password file (~/.pgpass, PGPASSFILE).
//
// Sql names its parameters as ":name" placeholders; Parameters gives their values separately
// (names with or without the colon), and they are bound, never pasted into the SQL text. The
// result's column names are the column keys; NULL becomes an empty cell, numbers keep the
// database's text and dates and times are written in ISO form (2026-01-31, 2026-01-31T09:30:00).
struct DataQuery {
    std::string Url;
    std::string Sql;
    std::vector<std::pair<std::string, std::string>> Parameters;
};

} // namespace quillstone
