-- wrk script: GET /VerJuego/<id> round-robin over the board ids in $BOARDS_FILE, each
-- with the Authorization token of tools/identity_stub. Counts non-200 answers.
local ids = {}
for line in io.lines(os.getenv("BOARDS_FILE")) do
  if #line > 0 then ids[#ids + 1] = line end
end
local n = 0
local bad = 0

function request()
  n = n + 1
  local id = ids[(n % #ids) + 1]
  return wrk.format("GET", "/VerJuego/" .. id, { ["Authorization"] = "test-token-0", ["Host"] = "127.0.0.1" })
end

function response(status, headers, body)
  if status ~= 200 then bad = bad + 1 end
end

function done(summary, latency, requests)
  io.write(string.format("wrk: %d requests, %.0f/s, p50 %.3f ms, p99 %.3f ms, errors %d (status), %d (socket)\n",
    summary.requests, summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, summary.errors.status, summary.errors.connect + summary.errors.read +
    summary.errors.write + summary.errors.timeout))
end
