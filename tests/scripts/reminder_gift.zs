# args: --notification coins
# Opened from the free-coins reminder: the gift of 100 comes once, on top of
# the first-run 400, and a later return without a tap gives nothing.
expect-pref coins 500
wait 2
background
wait 30
foreground
wait 1
expect-pref coins 500
