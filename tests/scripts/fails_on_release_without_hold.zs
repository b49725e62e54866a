# expect: fail
# Lifting a finger that was never put down is a mistake in the script.
wait 1.6
release
