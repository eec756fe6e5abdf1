import { parseArgs } from 'node:util';
import { startServer } from './src/app.js';

const USAGE = 'usage: node server.js --port N --data-dir DIR [--test-controls] [--exit-with-stdin]';

function readOptions() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string' },
      'data-dir': { type: 'string' },
      'test-controls': { type: 'boolean' },
      'exit-with-stdin': { type: 'boolean' },
    },
  });
  if (!/^\d+$/.test(values.port ?? '') || !values['data-dir']) throw new Error(USAGE);
  return {
    port: Number(values.port),
    dataDir: values['data-dir'],
    testControls: Boolean(values['test-controls']),
    exitWithStdin: Boolean(values['exit-with-stdin']),
  };
}

try {
  const options = readOptions();
  const server = await startServer(options);
  const stop = () => server.stop().then(() => process.exit(0));
  process.on('SIGTERM', stop).on('SIGINT', stop);
  if (options.exitWithStdin) process.stdin.on('end', stop).on('error', stop).resume();
  console.log(`listening on 127.0.0.1:${server.port}`);
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
