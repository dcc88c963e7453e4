// The point-of-sale setup of the manager: the document-service settings of a company and point of
// sale, the NFC-e and NF-e service status, the contingency reasons and the coupon log.
#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/conexao_pdv.h"
#include "edoc/pdv/nfce_status.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// The point of sale's settings: the company's document service, its layout versions and, of the
// point of sale (any of the company's for 0), how it prints and its contingency.
constexpr const char* kSqlParametrosNFCe = R"(SELECT p.edoc_usuario,
       p.edoc_host,
       p.edoc_porta,
       p.edoc_grupo,
       p.edoc_senha,
       p.edoc_serie_scan,
       p.edoc_motivos_contingencia,
       p.edoc_delimitador,
       p.versao_xml_nfce,
       p.versao_xml,
       korva_pdv.SO_NUMERO(e.cgc) cnpj,
       p.impressoras_edoc,
       pdv.nfce_impressora,
       pdv.forma_impressao,
       pdv.serie_nota,
       ve.serie serie_nfe,
       pdv.contingencia_forma,
       CASE WHEN NVL(pdv.tipo_emissao_contingencia, 0) = 0 THEN 9 ELSE pdv.tipo_emissao_contingencia END tipo_emissao_contingencia,
       NVL(pdv.contingencia_motivo, 'Contingência OFFLINE configurada automaticamente pelo sistema') contingencia_motivo
  FROM korva_pdv.parametros p
  JOIN korva_pdv.empresa e ON e.codigo_empresa = p.codigo_empresa
  LEFT JOIN korva_pdv.pdv pdv ON pdv.codigo_empresa = p.codigo_empresa
                             AND (pdv.sequencial_pdv = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)
  LEFT JOIN korva_pdv.parametros_venda ve ON ve.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY pdv.sequencial_pdv)";

}  // namespace

// Sets the text and connection of the three queries but opens none; that is left to the methods,
// after a call to ConexaoPDV(). The lambdas below hold this object's address, so it must stay
// where it was built.
TOperacoesPDV::TOperacoesPDV(TF_eDoc& gerenciador) : gerenciador_(gerenciador) {
  data::Database* pdv = &Global_Library().DBXConnection;
  Q_Parametros_NFCe_DBE.Name = "Q_Parametros_NFCe_DBE";
  Q_Parametros_NFCe_DBE.SQL.SetText(kSqlParametrosNFCe);
  Q_Parametros_NFCe_DBE.SetDatabase(pdv);
  Q_NFCe.Name = "Q_NFCe";
  Q_NFCe.SQL.SetText(
      "SELECT situacao, chave_acesso, numero_cupom, criacao_user, tipo_emissao_nfce, situacao_cupom_ignorado\n"
      "  FROM korva_pdv.cupom WHERE id_cupom = :P_ID_CUPOM");
  Q_NFCe.SetDatabase(pdv);
  Q_Cancelamento_NFCe.Name = "Q_Cancelamento_NFCe";
  Q_Cancelamento_NFCe.SQL.SetText(
      "SELECT cancelamento_data, situacao, cancelamento_motivo, numero_cupom, data_emissao, chave_acesso, id_cupom\n"
      "  FROM korva_pdv.cupom WHERE id_cupom = :P_ID_CUPOM");
  Q_Cancelamento_NFCe.SetDatabase(pdv);
  // Handed over as a callback so that the environment is looked up when the writer needs it. At
  // construction the label may still be empty and the service not configured.
  montadorNFCe_.contexto.ambiente = [this] { return ambienteNFCe(); };
  montadorNFCe_.contexto.exibirLog = [this](const std::string& texto, TColor cor) {
    gerenciador_.exibirLog(texto, cor);
  };
  // Start values for a parametro() call that comes before setarParametrosEDocNFCe: the query then
  // looks for company 0 and, if there is no such row, each setting reads as an empty string.
  Q_Parametros_NFCe_DBE.ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
  Q_Parametros_NFCe_DBE.ParamByName("SEQUENCIAL_PDV").SetAsFloat(0);
}

TOperacoesPDV::~TOperacoesPDV() = default;

// Selects the company and point of sale for later reads by parametro() and configures the service
// client from one of two queries. With tcDBE that is the point-of-sale query, otherwise the
// manager's own Q_Parametros.
void TOperacoesPDV::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                            TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  // The point of sale's own settings are read from its query whichever connection gives the
  // service's: the writer, the printing and the contingency read them there.
  Q_Parametros_NFCe_DBE.Close();
  // The query was closed first so that new values take effect. With tcBDE it stays closed here,
  // and the next parametro() call opens it for this company and point of sale.
  Q_Parametros_NFCe_DBE.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  Q_Parametros_NFCe_DBE.ParamByName("SEQUENCIAL_PDV").SetAsFloat(Sequencial_PDV);
  data::Query* configuracao = &Q_Parametros_NFCe_DBE;
  if (tipoConexao == TTipoConexao::tcDBE) {
    ConexaoPDV();
    Q_Parametros_NFCe_DBE.Open();
  } else {
    gerenciador_.edoc.AbrirParametros(empresa);
    configuracao = &gerenciador_.Q_Parametros;
  }
  // A company without settings ends the call without an error. The service keeps its former
  // configuration and fOrigemEnvioNota its former value, although FtipoConexao and the query
  // parameters are already the new ones.
  if (configuracao->IsEmpty()) return;
  auto valor = [&](const char* campo) { return configuracao->FieldByName(campo).AsString(); };
  // All required settings are checked before any is applied, so a blank one throws its own message
  // and leaves the service configuration as it was.
  for (const TParametroExigido& exigido : kParametrosExigidosEDoc)
    if (Trim(valor(exigido.campo)).empty()) throw Exception(exigido.mensagem);
  // Both queries must offer these column names, cnpj included, since the same lambda reads
  // whichever was chosen.
  gerenciador_.edoc.ConfigurarServico(valor("edoc_host"), valor("edoc_porta"), valor("cnpj"), valor("edoc_grupo"),
                                      valor("edoc_usuario"), valor("edoc_senha"), valor("edoc_delimitador"));
  fOrigemEnvioNota = Origem_Envio_log;
}

// Opens the query on first use and reads its first row only. For point of sale 0 the join can give
// several rows, and the ORDER BY decides: with points of sale 2 and 5, the settings are those of
// 2.
std::string TOperacoesPDV::parametro(const char* campo) {
  if (!Q_Parametros_NFCe_DBE.Active()) {
    ConexaoPDV();
    Q_Parametros_NFCe_DBE.Open();
  }
  return Q_Parametros_NFCe_DBE.IsEmpty() ? std::string() : Q_Parametros_NFCe_DBE.FieldByName(campo).AsString();
}

// The values follow the field order of TParametrosTX2NFCe. All four are strings, so a swap would
// still compile.
TParametrosTX2NFCe TOperacoesPDV::parametrosTX2() {
  return {parametro("versao_xml_nfce"), parametro("versao_xml"), parametro("forma_impressao"),
          parametro("nfce_impressora")};
}

// Only teNFCE takes the "nfce/" path; TeNFE and TeCFE both get "nfe/". The operation is given
// without a leading slash.
std::string TOperacoesPDV::caminho(TTipoEnvioNFCe tipoEnvio, const std::string& operacao) {
  return gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/" + (tipoEnvio == TTipoEnvioNFCe::teNFCE ? "nfce/" : "nfe/") +
         operacao;
}

// Qualified for the same reason as ValidarStatusNFeParametros: the bare name would call this
// method again.
TStatusNFCe TOperacoesPDV::ValidarStatusNFCe(const std::string& retorno) { return edoc::ValidarStatusNFCe(retorno); }

// The lines carry coupon id 0, so they go to the tape and never to the database. The answer is
// interpreted before it is logged; if that throws, the tape shows only the opening line.
TStatusNFCe TOperacoesPDV::ConsultarStatusNFCe(TRichEdit* mmFita) {
  try {
    RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
    const std::string retorno = gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfce/status");
    const TStatusNFCe status = ValidarStatusNFCe(retorno);
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
    return status;
  } catch (const std::exception& erro) {
    // Whatever was caught leaves as a plain Exception with the same text, so callers cannot tell
    // the original type.
    throw Exception(erro.what());
  }
}

TStatusNFCe TOperacoesPDV::ConsultarStatusNFe(TRichEdit* mmFita) {
  try {
    const std::string retorno = gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfe/status");
    // With an expired certificate this default goes back: empty texts and Modo 0. That 0 is then
    // not a reading of "Normal"; the empty Ambiente tells the two apart. The raw answer is still
    // logged.
    TStatusNFCe status;
    // An expired certificate shows the failure panel and nothing else is read.
    if (!gerenciador_.verificarCertificadoVencido(retorno)) {
      gerenciador_.edoc.validaException(retorno);
      status = ValidarStatusNFeParametros(retorno);
    }
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
    return status;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

// Splits the setting at semicolons and drops blank parts: "Sem rede; ;Manutenção" adds two
// entries. They go after whatever the combo already holds.
void TOperacoesPDV::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
  std::string resto = parametro("edoc_motivos_contingencia");
  while (!Trim(resto).empty()) {
    // Pos counts from 1 and gives 0 when no semicolon is left. For "A;B" it gives 2, so one
    // character is taken and the rest starts at 3; a result of 0 takes the whole rest and ends the
    // loop.
    const int fim = Pos(";", resto);
    const std::string motivo = Trim(fim == 0 ? resto : Copy(resto, 1, fim - 1));
    if (!motivo.empty()) Combo->Items.Add(motivo);
    resto = fim == 0 ? std::string() : Copy(resto, fim + 1);
  }
  // Nothing is preselected, so a reason has to be picked on purpose.
  Combo->SetItemIndex(-1);
}

// "Gravar" is a command and not a text: it stores the tape and adds no line. Other lines reach the
// database only when the point of sale or a sending thread drives the operation and the coupon id
// is above 0. As the tape is saved before the new line is added, the last line is stored by the
// next call or by a closing "Gravar".
void TOperacoesPDV::RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom) {
  const bool gravar = Ocorrencia == "Gravar";
  if (fOrigemEnvioNota == TOrigemEnvio_Log::oePDV || fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar) {
    // The tape is stored as it stands before the new line.
    std::string fita = mmFita != nullptr ? mmFita->Text() : std::string();
    if (idCupom > 0) {
      try {
        // When the manager saves, its tape goes after the log already stored: "L1" in the table
        // and "L2" on the tape become "L1", line break, "L2". Each "Gravar" appends the whole
        // tape, so one per operation is enough. The other origins replace the stored text.
        if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
          data::Query anterior;
          anterior.SetDatabase(&ConexaoPDV());
          anterior.SQL.SetText("SELECT log_operacao_venda FROM korva_pdv.cupom WHERE id_cupom = :P_ID_CUPOM");
          anterior.ParamByName("P_ID_CUPOM").SetAsFloat(idCupom);
          anterior.Open();
          const std::string guardada = anterior.IsEmpty() ? std::string() : anterior.Fields(0).AsString();
          fita = guardada.empty() ? fita : guardada + "\r\n" + fita;
        }
        // With a tape, its whole text goes to log_operacao_venda. Without one, only the current
        // line goes to log_operacao_envio, replacing the one before.
        if (mmFita != nullptr)
          executarPDV("UPDATE korva_pdv.cupom SET log_operacao_venda = :P_DESCRICAO_LOG WHERE id_cupom = :P_ID_CUPOM",
                      {{"P_DESCRICAO_LOG", Variant(fita)}, {"P_ID_CUPOM", Variant(idCupom)}});
        else
          executarPDV("UPDATE korva_pdv.cupom SET log_operacao_envio = :P_DESCRICAO_LOG WHERE id_cupom = :P_ID_CUPOM",
                      {{"P_DESCRICAO_LOG", Variant(Ocorrencia)}, {"P_ID_CUPOM", Variant(idCupom)}});
      } catch (const std::exception& erro) {
        // A failed save reaches the caller, and the line is then not added to the tape.
        throw Exception(std::string("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + erro.what());
      }
    }
  }
  if (mmFita != nullptr && !gravar) mmFita->Lines.Add("   " + Ocorrencia);
}

// The attributes are set before the line is added, because the text takes those in force at that
// moment, and are put back to plain black for the next writer. Any colour but black is also bold.
void TOperacoesPDV::linha(const std::string& texto, TRichEdit* mmFita, double id, TColor cor) {
  if (mmFita != nullptr) mmFita->SelAttributes = TTextAttributes{cor, cor == clBlack ? TFontStyles{} : TFontStyles{fsBold}};
  RegistrarLogNFCe(texto, mmFita, id);
  if (mmFita != nullptr) mmFita->SelAttributes = TTextAttributes{clBlack, TFontStyles{}};
}

// Binds the values by name and runs on the point-of-sale connection, whatever FtipoConexao says.
void TOperacoesPDV::executarPDV(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query;
  query.SetDatabase(&ConexaoPDV());
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// The label's text is used when there is one, which spares a request; the service is asked only
// while the label is empty.
std::string TOperacoesPDV::ambienteNFCe() {
  const std::string rotulo = gerenciador_.lblAmbiente->Caption;
  if (!rotulo.empty()) return rotulo;
  return ValidarStatusNFCe(gerenciador_.edoc.Get(gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfce/status")).Ambiente;
}

double TOperacoesPDV::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) { return montadorNFCe_.GerarNFCeNumeroLote(TipoEnvio); }

// The settings are read again for each coupon, so the writer follows the point of sale chosen
// last. The tape is not used.
void TOperacoesPDV::montarTX2NFCe(TNFCe& cupom, TRichEdit* /*mmFita*/) { montadorNFCe_.montarTX2NFCe(cupom, parametrosTX2()); }

void TOperacoesPDV::gravarTX2NFCe(const TNFCe& cupom) { montadorNFCe_.gravarTX2NFCe(cupom); }

}  // namespace korva::edoc
