#!/usr/bin/env bash
# Checks that each layer includes only itself and the layers below it:
#   formulas, text  <  rules  <  pages  <  app;   report  <  pages, cli;   rules  <  cli.
# Tests and test support may include what they test. Exit 1 names every
# include that reaches upwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A allowed=(
  [formulas]="formulas"
  [text]="text"
  [rules]="rules formulas text"
  [report]="report"
  [pages]="pages report rules formulas text"
  [app]="app pages report rules formulas text"
  [cli]="cli report rules formulas text"
)
status=0
for layer in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"${line#*:}")
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "layering: ${file#"$root"/} includes from $target/, above $layer/"
      status=1
    fi
  done < <(grep -rHE '^#include "[^"/]+/' "$root/$layer" --include='*.h' --include='*.cpp' \
             | grep -vE '/(tests|testsupport)/' || true)
done
[ $status -eq 0 ] && echo "layering: every layer includes only itself and the layers below"
exit $status
