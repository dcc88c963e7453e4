// The order export files of the invoicing run: for the invoiced orders of a load list whose
// customer has an invoicing-file configuration, the configured export routine of the library
// writes the order's file; afterwards the files not yet sent are removed.
#include "frame/files/folders.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_run_queries.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr size_t kMaximoCaminho = 260;

// The temporary folder, as the routines receive it (up to 260 characters).
std::string DiretorioTemporario() { return PastaTemporaria().substr(0, kMaximoCaminho); }

}  // namespace

TRotinasExportacao& RotinasExportacao() {
  static TRotinasExportacao rotinas;
  return rotinas;
}

void TF_Faturamento::GeraArquivosExportacaoPedido(double romaneio) {
  data::Query pedidos;
  pedidos.SQL.SetText(kSqlArquivosExportacaoPedido);
  pedidos.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  pedidos.ParamByName("DIRETORIO").SetAsString(DiretorioTemporario());
  pedidos.Open();
  for (; !pedidos.Eof(); pedidos.Next()) {
    try {
      const std::string comando = Trim(pedidos.FieldByName("COMANDO").AsString());
      const auto& resolve = RotinasExportacao().resolveArquivoFaturamento;
      if (comando.empty() || !resolve) throw ErroCarregandoDll("Rotina de exportação não encontrada: " + comando);
      resolve(comando)(&pedidos);
    } catch (const ErroCarregandoDll&) {
      MessageDlg("Não foi possível gerar os arquivos de Exportação de Pedido!", mtError, {mbOK});
    }
  }
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double romaneio) {
  data::Query limpeza;
  limpeza.SQL.SetText(kSqlLimpaEnvioArquivoFaturamento);
  limpeza.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  limpeza.ExecSQL();
}

}  // namespace korva::invoicing
