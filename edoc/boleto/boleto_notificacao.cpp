// The customer's boleto e-mail, queued in the notification queue.
#include <filesystem>

#include "edoc/boleto/boleto_interno.h"
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "edoc/manager/edoc_form.h"
#include "frame/notify/f_notify.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

// Joins the entity's addresses with ";": rows "a" and "b" give "a;b", and no rows give an empty
// text, which the caller takes as a missing recipient.
std::string TF_eDocImpressaoBoleto::EmailsEntidade(const Variant& idEntidade) {
  qryEntidade.Close();
  qryEntidade.ParamByName("id_entidade").SetValue(idEntidade);
  qryEntidade.Open();
  std::string emails;
  for (; !qryEntidade.Eof(); qryEntidade.Next()) {
    emails += (emails.empty() ? "" : ";") + qryEntidade.FieldByName("EMAIL").AsString();
  }
  qryEntidade.Close();
  return emails;
}

// The empty path makes the longer form load the title's stored boleto.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
  return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
}

// True does not promise a queued mail: it also covers mail not wanted, mail not set up and a
// missing address that is not reported. False comes from notificar, or from the one time a missing
// address is logged.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar) {
  // 1, 2.
  if (!Enviar) return true;
  {
    // The company of the title itself decides, through its parameters row; without a row that has
    // the sending switched on, the title counts as done.
    data::Query envia;
    envia.SQL.SetText(
        "SELECT 1 FROM korva_fin.titulo_receber t, korva_fin.parametros p"
        " WHERE p.codigo_empresa = t.codigo_empresa AND p.enviar_email_boleto = 1"
        "   AND t.sequencial_titulo_receber = :titulo");
    envia.ParamByName("titulo").SetAsFloat(SequencialTitulo);
    envia.Open();
    if (envia.IsEmpty()) return true;
  }

  // 3, 4.
  qryDadosEmail.Close();
  qryDadosEmail.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  qryDadosEmail.Open();
  if (qryDadosEmail.IsEmpty()) {
    // The notice goes where the caller can see it: the manager's log if it is open, an exception
    // for the receivables screen, else a dialog. The exception is the one case that does not end
    // in true.
    if (F_eDoc != nullptr) {
      F_eDoc->exibirLog("Esta empresa não está com parâmetros de Notificação configurados.", clRed);
    } else if (ImpressaoBoletoPelaTelaTituloReceber) {
      throw Exception("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
    } else {
      MessageDlg("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.", mtWarning, {mbOK});
    }
    return true;
  }
  // Both read the current row of qryDadosEmail, so the query must stay open and unmoved to the end
  // of the method. EmailsEntidade works on qryEntidade and does not disturb it.
  auto D = [this](const char* campo) { return qryDadosEmail.FieldByName(campo).AsVariant(); };
  auto S = [this](const char* campo) { return qryDadosEmail.FieldByName(campo).AsString(); };
  const std::string destinatarios = EmailsEntidade(D("ID_ENTIDADE"));

  // 5. The notification and its variables.
  Owned<TF_Notify> notify(CreateOwned<TF_Notify>(*this));
  auto notificacao = std::make_shared<TNotificacoes>();
  notificacao->chave = Variant(FloatToStr(SequencialTitulo));
  notificacao->tabela = Variant("KORVA_FIN.TITULO_RECEBER");
  notificacao->remetente = D("REMETENTE_DEFAULT");
  notificacao->destinatario = Variant(destinatarios);
  notificacao->assunto = D("ASSUNTO");
  notificacao->mensagem = D("MENSAGEM");
  notificacao->nome = D("RAZAO_SOCIAL");
  notificacao->codigoEmpresa = D("CODIGO_EMPRESA");
  notificacao->idProcesso = D("ID_PROCESSO_NOTIFICACAO");
  TEntidade& entidade = *notificacao->Entidade;
  entidade.idEntidade = D("ID_ENTIDADE");
  entidade.adicionarTag(Variant("<EMPRESA_CNPJ>"), D("EMPRESA_CNPJ"));
  entidade.adicionarTag(Variant("<EMPRESA_RAZAO_SOCIAL>"), D("EMPRESA_RAZAO_SOCIAL"));
  entidade.adicionarTag(Variant("<EMPRESA_ENDERECO>"), D("EMPRESA_ENDERECO"));
  entidade.adicionarTag(Variant("<EMPRESA_CEP>"), D("EMPRESA_CEP"));
  entidade.adicionarTag(Variant("<EMPRESA_UF>"), D("EMPRESA_UF"));
  entidade.adicionarTag(Variant("<EMPRESA_CIDADE>"), D("EMPRESA_CIDADE"));
  entidade.adicionarTag(Variant("<CLIENTE_CNPJ>"), D("CLIENTE_CNPJ"));
  entidade.adicionarTag(Variant("<CLIENTE_RAZAO_SOCIAL>"), D("RAZAO_SOCIAL"));
  // This mail has no values for the customer's balance tags; they are still given, as empty texts.
  for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                            "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                            "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"}) {
    entidade.adicionarTag(Variant(vazia), Variant(""));
  }
  entidade.adicionarTag(Variant("<TITULO_DATA_VENCIMENTO>"), Variant(S("DATA_VENCIMENTO")));
  entidade.adicionarTag(Variant("<TITULO_NUMERO_NOTA>"), Variant(S("NOTA_SAIDA")));

  // 6. The attachment: the new boleto, or the title's stored one (both in the temporary folder).
  const std::string caminho = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
  // Without a file the mail is still queued, just with no attachment and no "<LISTA_ANEXO>" tag.
  if (!caminho.empty()) {
    auto anexo = std::make_shared<TAnexo>();
    // The name is the last part of the path: "tmp/b1.pdf" is shown as "b1.pdf", while
    // caminhoArquivo keeps the whole path.
    anexo->nomeArquivo = Variant(std::filesystem::path(caminho).filename().string());
    anexo->caminhoArquivo = Variant(caminho);
    anexo->tamanhoArquivo = Variant(notify->getTamanhoArquivoFormatado(caminho));
    notificacao->adicionarAnexo(anexo);
    entidade.adicionarTag(Variant("<LISTA_ANEXO>"), anexo->nomeArquivo);
  }

  // 7. Queued when sender and recipients are known.
  if (!TiraBrancos(destinatarios).empty() && !TiraBrancos(S("REMETENTE_DEFAULT")).empty()) {
    // A list of one title, keyed by the same text as chave; the result of the queueing becomes the
    // result of the method.
    StringList lista;
    lista.AddObject(FloatToStr(SequencialTitulo), notificacao);
    return notify->notificar(lista);
  }

  // 8, 9. Once per form, the manager's log names what is missing.
  if (!AvisoEnderecoMostrado() && F_eDoc != nullptr) {
    // This query only serves the wording of the log. If no note matches the situations asked for,
    // number and series stay blank and the notice is written all the same.
    data::Query nota;
    nota.SQL.SetText(
        "SELECT nf.numero_documento, nf.serie"
        "  FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n,"
        "       korva_nfe.nota_fiscal nf"
        " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        "   AND n.sequencial_nota_saida = r.sequencial_nota_saida AND n.situacao = 'I'"
        "   AND nf.id_nota_fiscal = n.id_nota_fiscal AND nf.situacao = 'A'"
        "   AND t.sequencial_titulo_receber = :titulo");
    nota.ParamByName("titulo").SetAsFloat(SequencialTitulo);
    nota.Open();
    const std::string documento = nota.IsEmpty() ? "" : nota.FieldByName("NUMERO_DOCUMENTO").AsString();
    const std::string serie = nota.IsEmpty() ? "" : nota.FieldByName("SERIE").AsString();
    // The two tests are independent: with sender and recipients both blank, two lines are logged.
    if (TiraBrancos(S("REMETENTE_DEFAULT")).empty()) {
      F_eDoc->exibirLog("É necessário informar o email do remetente(Processo Notificação 1) para a NFe " + documento +
                            " série " + serie,
                        clRed);
    }
    if (TiraBrancos(destinatarios).empty()) {
      F_eDoc->exibirLog("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe " +
                            documento + " série " + serie,
                        clRed);
    }
    // From here on, further titles of the same form with a missing address skip this block and
    // return true.
    AvisoEnderecoMostrado() = true;
    return false;
  }
  return true;
}

}  // namespace korva::edoc
