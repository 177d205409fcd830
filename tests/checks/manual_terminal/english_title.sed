# The page's own title in English, so that the Chinese screen lacks it.
s/"用户命令"/"User Commands"/
