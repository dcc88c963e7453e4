// The run's steps after the notes exist: the receivables take the numbers of their notes, the
// butcher distribution gets its notes, and the stock reclassification goes to the webhooks API.
#include "frame/billing_checks.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "integrations/webhooks/reclassificacao.h"
#include "invoicing/faturamento/faturamento_run_queries.h"
#include "platform/base/format.h"

namespace korva::invoicing {

namespace {

bool FrigorificoOuSaboaria(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

void ExecutaBloco(const char* sql, const std::vector<std::pair<std::string, Variant>>& params) {
  data::Query bloco;
  bloco.SQL.SetText(sql);
  for (const auto& [name, value] : params) bloco.ParamByName(name).SetValue(value);
  bloco.ExecSQL();
}

}  // namespace

void TF_Faturamento::AtualizaNumeroTitulos(double romaneio) {
  ExecutaBloco(kSqlAtualizaNrTitulo, {{"ROMANEIO", Variant(romaneio)}});
}

TF_Faturamento::DistribuicaoMarchant TF_Faturamento::DistribuicaoDoRomaneio(double romaneio, const std::string& ramo) {
  if (!FrigorificoOuSaboaria(ramo)) return DistribuicaoMarchant::Nenhuma;
  data::Query validaRomaneio;
  validaRomaneio.SQL.SetText(kSqlValidaRomaneio);
  validaRomaneio.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  validaRomaneio.Open();
  const bool marchant = Q_Romaneio.FieldByName("MARCHANT").AsFloat() > 0 ||
                        Q_Romaneio.FieldByName("DISTRIBUIR").AsString() == "C" ||
                        validaRomaneio.FieldByName("DISTRIBUIR").AsString() == "C";
  if (!marchant) return DistribuicaoMarchant::Nenhuma;
  return Q_Parametros.FieldByName("DISTRIBUICAO_MARCHANT").AsString() == "A" ? DistribuicaoMarchant::Automatica
                                                                               : DistribuicaoMarchant::AMao;
}

void TF_Faturamento::GeraNotasMarchant(double romaneio) {
  distribuido = true;
  ExecutaBloco(kSqlGeraNotaMarchant,
               {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}, {"DATA", Variant::FromDate(DataDoFaturamento())}});
  ExecutaBloco(kSqlAtualizaNrTituloMarchant, {{"ROMANEIO", Variant(romaneio)}});
}

bool TF_Faturamento::RomaneioUtilizaContaCorrenteProduto(double romaneio) {
  data::Query contaCorrente;
  contaCorrente.SQL.SetText(kSqlRomaneioContaCorrenteProduto);
  contaCorrente.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  contaCorrente.Open();
  return !contaCorrente.IsEmpty();
}

void TF_Faturamento::EnviaReclassificacaoFaturamento(const std::string& romaneio, const std::string& operacao) {
  try {
    if (!RomaneioUtilizaContaCorrenteProduto(StrToFloat(romaneio)) ||
        !RecursoIntegracaoAtivo(integrations::kApiWebhooks, integrations::kRecursoReclassificacao))
      return;
    integrations::TReclassificacao reclassificacao(data::DatabaseByName("Data_Base"));
    const std::string retorno = reclassificacao.Post_Reclassificacao(romaneio, operacao, "FAT", "N");
    if (retorno != "OK") throw Exception(retorno);
  } catch (const std::exception& erro) {
    // The run rolls back: the stock is never left unreclassified by an invoiced load list.
    throw Exception(std::string("Erro ao comunicar com o WebHooks \r") + erro.what());
  }
}

}  // namespace korva::invoicing
