// The boleto typed lines of the invoicing run: the boletos of the new receivables of a load list
// are made through the boleto form (only their typed lines matter here) and the server puts the
// typed lines on the notes.
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "edoc/manager/edoc_form.h"
#include "frame/billing_checks.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_run_queries.h"
#include "platform/base/format.h"

namespace korva::invoicing {

namespace {

constexpr int kChaveNotasFiscais = 7;
constexpr int kChaveNotasSaida = 9;

// Clears the note selections on every way out.
class SelecaoNotas {
 public:
  SelecaoNotas() { Limpa(); }
  ~SelecaoNotas() { Limpa(); }
  SelecaoNotas(const SelecaoNotas&) = delete;
  SelecaoNotas& operator=(const SelecaoNotas&) = delete;

 private:
  static void Limpa() {
    LimpaClausulaIn(kChaveNotasFiscais);
    LimpaClausulaIn(kChaveNotasSaida);
  }
};

}  // namespace

bool TF_Faturamento::ContasBoletoHomologadas() {
  data::Query contas;
  contas.SQL.SetText(kSqlContasBoletoRomaneio);
  contas.Open();
  for (; !contas.Eof(); contas.Next())
    if (!BoletoHomologado(contas.FieldByName("CONTA").AsString(), true,
                          contas.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(),
                          contas.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
      return false;
  return true;
}

void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio) {
  SelecaoNotas selecao;
  data::Query notas;
  notas.SQL.SetText(kSqlNotasRomaneio);
  notas.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  notas.Open();
  for (; !notas.Eof(); notas.Next()) {
    InsereClausulaIn(kChaveNotasFiscais, notas.FieldByName("ID_NOTA_FISCAL").AsVariant());
    InsereClausulaIn(kChaveNotasSaida, notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  }
  data::Query documentos;
  documentos.SQL.SetText(kSqlDocumentosFinanceiros);
  documentos.Open();

  Owned<edoc::TF_eDocImpressaoBoleto> boletos(CreateForm<edoc::TF_eDocImpressaoBoleto>());
  boletos->Faturamento = 1;
  boletos->Empresa = documentos.IsEmpty() ? 0 : documentos.FieldByName("CODIGO_EMPRESA").AsFloat();
  if (notas.IsEmpty()) return;
  // The boleto form reads the manager's state while it runs; the manager is not shown.
  edoc::F_eDoc = CreateOwned<edoc::TF_eDoc>(*this);
  Owned<edoc::TF_eDoc> gerenciador(edoc::F_eDoc);
  struct LiberaGerenciador {
    ~LiberaGerenciador() { edoc::F_eDoc = nullptr; }
  } liberaGerenciador;
  if (ContasBoletoHomologadas()) boletos->GerenciarGeracaoBoleto(edoc::opVisualizar, false, somenteLinhaDigitavel);
}

TF_Faturamento::BoletosDoRomaneio TF_Faturamento::AtualizaLinhasDigitaveis(double romaneio, double codigoEmpresa) {
  data::Query contas;
  contas.SQL.SetText(kSqlContasRemessaBanco);
  contas.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  contas.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  contas.Open();
  if (contas.FieldByName("QUANTIDADE").AsInteger() != 0 ||
      Q_Parametros.FieldByName("INCLUIR_LINHA_DIGITAVEL_DANFE").AsInteger() != 1 ||
      Q_Romaneio.FieldByName("QUANTIDADE_BOLETOS").AsFloat() <= 0)
    return {};
  LblMensagem->Caption = "Atualizando Linha Digitável...";
  LblMensagem->Repaint();
  LblMensagem->Caption = "Gerando Boleto para os Títulos do Romaneio " + FloatToStr(romaneio) + " ...";
  LblMensagem->Repaint();
  // A boleto that cannot be made, or one the boleto component prints, does not undo the
  // invoicing: the notes and their receivables are kept, the typed lines of the boletos made
  // before it go on the notes, and the clerk is told.
  BoletosDoRomaneio boletos;
  try {
    GeraBoletosRomaneio(true, romaneio);
  } catch (const edoc::EBoletoNaoGerado& erro) {
    boletos.naoGerado = BoletoNaoGerado{erro.titulos, erro.motivo};
  } catch (const edoc::EBoletoDoComponente& boleto) {
    boletos.componente = BoletoDoComponente{boleto.componente, boleto.titulo, boleto.restantes};
  }
  data::Query bloco;
  bloco.SQL.SetText(kSqlAtualizaLinhaDigitavel);
  bloco.ParamByName("P_SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  bloco.ParamByName("P_CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  bloco.ExecSQL();
  return boletos;
}

std::optional<std::string> TF_Faturamento::ImprimeBoletoDoComponente(const BoletoDoComponente& boleto) {
  try {
    boleto.componente->ImprimeBoletosSemPreview();
    return std::nullopt;
  } catch (const Exception& erro) {
    return erro.what();
  }
}

}  // namespace korva::invoicing
