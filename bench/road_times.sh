# SPDX-License-Identifier: GPL-3.0-or-later
# Timing helpers the comparison scripts share (sourced, not run).

# Wall time of one run, in milliseconds; its output is discarded.
wall_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

# Milliseconds from a held picture to the file, as the run reports with --times.
held() { "$@" --times 2>&1 >/dev/null | awk '$1 == "held" {print $2}'; }
