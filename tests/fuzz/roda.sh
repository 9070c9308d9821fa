#!/usr/bin/env bash
# tests/fuzz/roda.sh BUILD [SECONDS]: runs each fuzz target of BUILD (configured with
# -DTIRVANO_FUZZ=ON) for SECONDS (default 60), from the seed corpus: tests/fuzz/semente,
# tests/fuzz/regressao and exemplos/. New inputs go to a scratch folder; an input that makes a
# target fail is kept in BUILD/fuzz-falhas/ and the script exits 1 — add it to
# tests/fuzz/regressao/ once fixed, so that the regression test replays it.
set -uo pipefail
BUILD=${1:?uso: tests/fuzz/roda.sh BUILD [SEGUNDOS]}
SEGUNDOS=${2:-60}
RAIZ=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "$BUILD" && pwd)
FALHAS="$BUILD/fuzz-falhas"
mkdir -p "$FALHAS"
status=0
for alvo in leitura metodos; do
  corpus=$(mktemp -d)
  echo "== fuzz_$alvo: $SEGUNDOS s"
  # -timeout: one input that runs this long is a failure (the caps keep runs far shorter).
  if ! "$BUILD/fuzz_$alvo" -max_total_time="$SEGUNDOS" -timeout=25 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$FALHAS/${alvo}-" \
       "$corpus" "$RAIZ/tests/fuzz/semente" "$RAIZ/tests/fuzz/regressao" "$RAIZ/exemplos" \
       > "$FALHAS/fuzz_$alvo.log" 2>&1; then
    echo "fuzz_$alvo falhou; entrada e registro em $FALHAS:"
    grep -E "Falha:|ERROR|SUMMARY|Test unit written" "$FALHAS/fuzz_$alvo.log" | head -20
    status=1
  else
    grep -E "stat::number_of_executed_units|DONE" "$FALHAS/fuzz_$alvo.log" | tail -2
  fi
  rm -rf "$corpus"
done
exit $status
