// What follows an authorisation: the boletos of the receivables of the notes now authorised
// (generated and e-mailed here, or handed to the boleto registration service, by the remittance
// type of the company's default boleto account), and the shipping-layout file of each note
// whose customer asked for it by e-mail.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// The customer of an entity, its shipping-file choice and what its layout says: 'A' inactive,
// 'B' active but not a shipping layout.
constexpr const char* kSqlVerificaLayoutExp =
    "SELECT c.enviar_arquivo_expedicao_email, c.id_layout_arquivo_exp_rec,\n"
    "       CASE WHEN l.id_layout_arquivo_exp_rec IS NULL THEN NULL\n"
    "            WHEN NVL(l.ativo, 0) <> 1 THEN 'A'\n"
    "            WHEN NVL(l.expedicao, 0) <> 1 THEN 'B' END situacao_layout\n"
    "  FROM korva_fin.cliente c, korva_ven.layout_arquivo_exp_rec l\n"
    " WHERE c.id_entidade = :id_entidade\n"
    "   AND l.id_layout_arquivo_exp_rec(+) = c.id_layout_arquivo_exp_rec";

// The inner join on campo drops a layout field that the view does not list, so a layout with no
// listed field yields no row and its note is skipped by enviarArquivoExpedicaoEmail.
constexpr const char* kSqlLayoutArquivoCampos =
    "SELECT c.campo, d.descricao, c.formato, c.ordem\n"
    "  FROM korva_ven.layout_exp_rec_campos c, korva_ven.v_exp_expedicao_campos_disp d\n"
    " WHERE c.id_layout_arquivo_exp_rec = :id_layout\n"
    "   AND d.campo = c.campo\n"
    " ORDER BY c.ordem";

// Only the first letter counts, so any status beginning with 'A' passes; an empty status is not
// authorised.
bool SituacaoAutorizada(const std::string& situacao) { return !situacao.empty() && situacao[0] == 'A'; }

}  // namespace

// Has to run before enviarArquivoExpedicaoEmail, which only binds parameters and opens these two
// queries.
void TF_eDoc::construirConsultasExpedicao() {
  Q_VerificaLayoutExp.SQL.SetText(kSqlVerificaLayoutExp);
  Q_LayoutArquivoCampos.SQL.SetText(kSqlLayoutArquivoCampos);
}

// If retornaTipoRemessa leaves its argument untouched the result is empty, which matches no
// remittance type tested here, and no boleto is produced.
std::string TF_eDoc::tipoRemessaConta() {
  std::string tipo;
  retornaTipoRemessa(tipo);
  return tipo;
}

// The selection is closed and reopened because the send may have changed the notes since it was
// read: gerarEnviarBoletos filters on SITUACAO, and old rows would still show the status from
// before the authorisation.
void TF_eDoc::gerenciarBoletosPosEnvio(data::Query& selecao) {
  selecao.Close();
  selecao.Open();
  const std::string remessa = tipoRemessaConta();
  if (remessa == "PM" || remessa == "PA") {
    incluirBoletosPlugBoleto();
    return;
  }
  if (remessa != "SM") return;
  selecao.First();
  // FindField is asked first because the selection may come from a query without this column. The
  // first note decides the operation for the whole run: a non-blank line means opReenviar, while a
  // missing, null or blank one means opEnviar.
  const bool boletosExistem = !selecao.IsEmpty() && selecao.FindField("LINHA_DIGITAVEL") != nullptr &&
                              !Trim(selecao.FieldByName("LINHA_DIGITAVEL").AsString()).empty();
  gerarEnviarBoletos(selecao, boletosExistem ? opReenviar : opEnviar);
}

void TF_eDoc::gerarEnviarBoletos(data::Query& selecao, TOperacaoBoleto operacao) {
  try {
    // The remittance type reloads the registration data of the page, which fills IN-lists of its
    // own: it is read before the lists of this run are filled.
    const std::string remessa = tipoRemessaConta();
    // Emptied first so that notes left by an earlier run do not join this one.
    LimpaClausulaIn(kClausulaDocumentos);
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      if (SituacaoAutorizada(selecao.FieldByName("SITUACAO").AsString()))
        InsereClausulaIn(kClausulaDocumentos, selecao.FieldByName("ID_NOTA_FISCAL").Value());
    // Reopened only after the list is filled, since the rows are chosen from the list as it stands
    // when the query opens.
    Q_Documentos_Financeiros.Close();
    Q_Documentos_Financeiros.Open();
    LimpaClausulaIn(kClausulaBoletos);
    bool boletos = false;
    Variant empresa;
    for (Q_Documentos_Financeiros.First(); !Q_Documentos_Financeiros.Eof(); Q_Documentos_Financeiros.Next()) {
      // Set before the duplicata test, so after the loop it holds the company of the last row,
      // even if that row was skipped.
      empresa = Q_Documentos_Financeiros.FieldByName("CODIGO_EMPRESA").Value();
      // Receivables printed as duplicatas get no boleto. With three rows marked S, N, N, two notes
      // enter the boleto list; with all of them S, boletos stays false and no dialog is created.
      if (Q_Documentos_Financeiros.FieldByName("DUPLICATA").AsString() == "S") continue;
      InsereClausulaIn(kClausulaBoletos, Q_Documentos_Financeiros.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
      boletos = true;
    }
    if (remessa == "SM" && boletos) {
      // The destructor clears both lists on normal exit and on an exception. It is declared before
      // the dialog, and locals are destroyed in reverse order, so the dialog is gone before its
      // lists are emptied.
      struct Limpeza {
        ~Limpeza() {
          LimpaClausulaIn(kClausulaDocumentos);
          LimpaClausulaIn(kClausulaBoletos);
        }
      } limpeza;
      Owned<TF_eDocImpressaoBoleto> boleto(CreateOwned<TF_eDocImpressaoBoleto>(*this));
      boleto->Empresa = empresa.IsNullOrEmpty() ? 0 : empresa.AsInteger();
      boleto->SetEnviaBoletoApenasSeNaoExistir(true);
      exibirLog("", clBlack);
      // When this returns false no boleto is generated, and neither the start nor a result is
      // logged.
      if (contasBoletoHomologadas()) {
        exibirLog("Iniciando geração e envio dos Boletos...", clBlack);
        if (boleto->GerenciarGeracaoBoleto(operacao, true, false))
          exibirLog("Geração dos Boletos Concluída...", clGreen);
        else
          exibirLog("Falha no Envio dos Boletos!", clRed);
      }
    }
  } catch (const std::exception& erro) {
    // The error ends here as a red log line and does not reach the caller, because the notes are
    // already authorised whatever happens to their boletos.
    exibirLog(erro.what(), clRed);
  }
}

// Each note is judged on its own: a note that fails a check is skipped with continue and the next
// one is still tried. Checks run from customer to layout state, e-mail choice and layout fields.
void TF_eDoc::enviarArquivoExpedicaoEmail(data::Query& selecao) {
  bool configurado = false;
  bool enviado = false;
  int empresa = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // Cleared before each note because it is read after the send; a 1 left from earlier would
    // count as a file sent now.
    FcontrolaExibicaoMSGExpedicao = 0;
    const Variant entidade = selecao.FieldByName("ID_ENTIDADE_DEST").Value();
    empresa = selecao.FieldByName("CODIGO_EMPRESA").AsInteger();
    Q_VerificaLayoutExp.Close();
    Q_VerificaLayoutExp.ParamByName("id_entidade").SetValue(entidade);
    Q_VerificaLayoutExp.Open();
    if (Q_VerificaLayoutExp.IsEmpty()) continue;
    const Variant layout = Q_VerificaLayoutExp.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC").Value();
    const std::string situacao = Q_VerificaLayoutExp.FieldByName("SITUACAO_LAYOUT").AsString();
    // A customer without a layout has a null here, which matches neither letter and passes on. A
    // layout both inactive and not for shipping reports 'A', the first case of the SQL. The test
    // precedes the e-mail choice, so the red line also appears for customers who did not ask for
    // the file.
    if (situacao == "A" || situacao == "B") {
      exibirLog("Arquivo Expedição não enviado porque o Layout " + VarToStr(layout) +
                    " parametrizado nas Preferências do Cliente " + VarToStr(entidade) +
                    (situacao == "A" ? " não está Ativo." : " não é do tipo Expedição."),
                clRed);
      continue;
    }
    if (Q_VerificaLayoutExp.FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").AsInteger() != 1) continue;
    // Logged once per run, at the first note that reaches this point, and not at all when no
    // customer wants the file.
    if (!configurado) {
      exibirLog("Configurando Layout Da Expedição para envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      configurado = true;
    }
    Q_LayoutArquivoCampos.Close();
    Q_LayoutArquivoCampos.ParamByName("id_layout").SetValue(layout);
    Q_LayoutArquivoCampos.Open();
    // This also stops a customer with no layout: a null id_layout equals no row, so the field list
    // is empty.
    if (Q_LayoutArquivoCampos.IsEmpty()) continue;
    enviarArquivoExpedicao(Q_LayoutArquivoCampos, selecao.FieldByName("NUMERO_DOCUMENTO").AsString(), empresa,
                           selecao.FieldByName("NOME_DEST").AsString(), layout,
                           selecao.FieldByName("ID_NOTA_FISCAL").AsFloat(), entidade);
    if (FcontrolaExibicaoMSGExpedicao == 1) enviado = true;
  }
  // empresa is the company of the last note in the selection, and its parameters decide whether
  // the closing line is shown.
  if (enviado && autoTextoExpedicaoConfigurado(empresa))
    exibirLog("Envio de email com o Layout da Expedição finalizado.", clBlack);
}

// COUNT without grouping returns one row even when the company has no parameters, so Fields(0) can
// be read without an IsEmpty test.
bool TF_eDoc::autoTextoExpedicaoConfigurado(int empresa) {
  data::Query autoTexto;
  autoTexto.SQL.SetText(
      "SELECT COUNT(*) FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa"
      " AND id_auto_texto_exped_fat_email IS NOT NULL");
  autoTexto.ParamByName("codigo_empresa").SetAsInteger(empresa);
  autoTexto.Open();
  return autoTexto.Fields(0).AsInteger() > 0;
}

}  // namespace korva::edoc
