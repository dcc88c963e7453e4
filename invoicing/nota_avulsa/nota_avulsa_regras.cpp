// The rules of the manual-invoice list's note row: the defaults of a new note, the checks and
// derived values of every post, the note printed by hand, the clean-up before a delete and the
// update errors of the cached row.
#include <cmath>
#include <string>

#include "frame/korva_categoria_pedido.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::invoicing {

namespace {

// Guards the note row through its life: defaults on insert, checks and derived values before a
// post, and work that must share the save's or the delete's transaction. Checks made before the
// post show a dialog and abort, while those queued with WhenWritten raise an exception, so that
// the transaction is undone before the message is shown. The queue carries the table lock, the
// final number, the concurrency check and the removal of receivables. marcandoImpressa_ lets the
// second post of a hand-printed note pass through the events without repeating them.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }
// A field holding nothing but spaces counts as empty.
bool Vazio(const data::Field& campo) { return Trim(campo.AsString()).empty(); }

// Meant for checks made before the post: the dialog waits for the clerk, which would hold locks if
// it were shown inside the save's transaction.
[[noreturn]] void Erro(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  Abort();
}

void Focaliza(TWinControl* edit) {
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
}

// Gives the first column of the first row, or Null when there is no row. Callers that read a COUNT
// get a number even when nothing matches.
Variant Valor(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query consulta("Data_Base");
  consulta.Name = "Q_RegraNotaAvulsa";
  consulta.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome).SetValue(valor);
  consulta.Open();
  return consulta.IsEmpty() ? Variant::Null() : consulta.Fields(0).Value();
}

// Does not commit, so what it changes stands or falls with the transaction in which it is called.
void Executa(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query comando("Data_Base");
  comando.Name = "Q_RegraNotaAvulsa";
  comando.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
  comando.ExecSQL();
}

// The number of the first receivable of the note (related to it, or naming it) already received
// in whole or in part; empty when none is.
std::string TituloRecebidoDaNota(const Variant& chave) {
  // The two ways of belonging to the note are joined by OR inside parentheses; without them the
  // received condition would apply to the second way alone. MIN gives one row in every case, null
  // when no receivable matches.
  const Variant numero = Valor(std::string("SELECT MIN(NVL(T.NUMERO_TITULO, TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER))) "
                                           "FROM korva_fin.TITULO_RECEBER T WHERE (T.SEQUENCIAL_NOTA_SAIDA = :NOTA OR "
                                           "T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM "
                                           "korva_fin.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = "
                                           ":NOTA)) AND ") +
                                   server::kTituloReceberRecebido,
                               {{"NOTA", chave}});
  return numero.IsNullOrEmpty() ? std::string() : numero.AsString();
}

// A PERMISSAO_EMPRESA of 0 or null opens the category to every company. With 1 the company must be
// listed in CATEGORIA_PEDIDO_EMPRESA, and another value matches nothing.
constexpr const char* kSqlCategoriaPermitida = R"(/*PRG #4486*/
SELECT COUNT(1)
  FROM korva_ven.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.PERMITE_NOTA_AVULSA = 1
   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0
        OR (C.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM korva_ven.CATEGORIA_PEDIDO_EMPRESA CE
                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))))";

// The outer joins keep the property's row when its postal code or city is missing, so the state
// comes back null.
constexpr const char* kSqlUFPropriedade = R"(/*PRG #4486*/
SELECT CID.UF
  FROM korva_pec.PROPRIEDADE_RURAL P
  LEFT JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN korva_fin.CEP CEP ON CEP.CEP = P.CEP
  LEFT JOIN korva_fin.CIDADE CID ON CID.ID_CIDADE = CEP.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)";

// DECODE treats two nulls as equal, which a plain comparison does not. A note with no cancellation
// date, then and now, therefore still counts as unchanged.
constexpr const char* kSqlNotaInalterada = R"(/*PRG #4486*/
SELECT COUNT(1) NOTA_INALTERADA
  FROM korva_mat.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND DECODE(SITUACAO, :SITUACAO, 1, 0) = 1
   AND DECODE(NOTA_SAIDA, :NOTA_SAIDA, 1, 0) = 1
   AND DECODE(CHAVE_ACESSO_NFE, :CHAVE_ACESSO_NFE, 1, 0) = 1
   AND DECODE(DATA_CANCELAMENTO, :DATA_CANCELAMENTO, 1, 0) = 1)";

// Exclusive mode lets other sessions read the tables but not write to them until this transaction
// ends. Both tables are locked because the highest-number draw reads both.
constexpr const char* kSqlLock = R"(/*PRG #4486*/
BEGIN
  lock table korva_mat.nota_saida, korva_mat.nota_entrada in exclusive mode;
END;)";

}  // namespace

// The proposal and the notice belong to one note, so those left by an earlier note are dropped
// before the new row is filled.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(data::DataSet& DataSet) {
  numeroProposto_.reset();
  avisoNumeracao_.clear();
  const auto campo = [&](const char* nome) -> data::Field& { return DataSet.FieldByName(nome); };
  campo("ORIGEM").SetAsString("M");
  campo("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_NOTA_SAIDA"));
  // Dates hold the time as a fraction, which floor removes: 45000.75 becomes 45000. The server's
  // clock is used, so workstations with differing dates agree.
  const TDateTime hoje = std::floor(DataServidor());
  campo("DATA_SAIDA").SetValue(Variant::FromDate(hoje));
  campo("DATA_EMISSAO").SetValue(Variant::FromDate(hoje));
  campo("CODIGO_EMPRESA").SetValue(Q_Empresa.Active() && !Q_Empresa.IsEmpty()
                                       ? Q_Empresa.FieldByName("CODIGO_EMPRESA").Value()
                                       : Variant::Null());
  campo("TIPO_FRETE").SetAsString("C");
  campo("FINALIDADE_EMISSAO").SetAsString("1");
  // The two state columns start apart: SITUACAO is null, while SITUACAO_NOTA is "P", which the
  // list paints in the colour of CkbAbertas.
  campo("SITUACAO").Clear();
  campo("SITUACAO_NOTA").SetAsString("P");
  for (const char* zero : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL",
                           "ALIQUOTA_FRETE", "NOTA_PDV", "NFE_PRODUTOR_RURAL"})
    campo(zero).SetAsFloat(0);
  // Without a configured currency the field stays null, and the post is refused until one is
  // given.
  const Variant moeda = ValorConfig("MOEDA_NACIONAL");
  campo("CODIGO_INDICE").SetValue(moeda.IsNullOrEmpty() ? Variant::Null() : Variant(StrToFloat(moeda.AsString())));
}

// Climbs from the panel through its parents to the first tab sheet and activates it before
// focusing, since a control on a hidden page cannot take the focus. With a null edit it only
// brings the page forward.
void TF_Nota_Avulsa::MostraNoCabecalho(TControl* painel, TWinControl* edit) {
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  for (TControl* pai = painel; pai != nullptr; pai = pai->Parent()) {
    if (auto* pagina = dynamic_cast<TTabSheet*>(pai)) {
      d.PageControl1->SetActivePage(pagina);
      break;
    }
  }
  Focaliza(edit);
}

// The check applies only while the panel is visible. The page is shown before the message, so the
// clerk sees what is meant, and the field takes the focus after the dialog closes.
void TF_Nota_Avulsa::VerificaPainelReferencia(data::DataSet& nota) {
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  if (!d.PainelNotaReferencia->Visible || !Vazio(nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA"))) return;
  MostraNoCabecalho(d.PainelNotaReferencia, nullptr);
  MessageDlg("Nota Referencia deve ser informada.", mtInformation, {mbOK});
  Focaliza(d.DBEdtNotaRef);
  Abort();
}

// The device, the coupon number and the date are asked for in that order, one refusal at a time. A
// coupon number of 0 has already been cleared by the before-post event, so it is reported here as
// missing.
void TF_Nota_Avulsa::VerificaPainelCupom(data::DataSet& nota) {
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  if (!d.PainelCupomFiscal->Visible) return;
  if (Vazio(nota.FieldByName("CODIGO_PDV"))) {
    MostraNoCabecalho(d.PainelCupomFiscal, nullptr);
    MessageDlg("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!", mtInformation, {mbOK});
    Focaliza(d.DBEdit26);
    Abort();
  }
  if (Vazio(nota.FieldByName("NUMERO_CUPOM_FISCAL"))) {
    MostraNoCabecalho(d.PainelCupomFiscal, d.DBEdit25);
    throw Exception("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!");
  }
  if (nota.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
    MostraNoCabecalho(d.PainelCupomFiscal, nullptr);
    MessageDlg("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!", mtInformation,
               {mbOK});
    Focaliza(d.DBEditDataCupom);
    Abort();
  }
}

// A blank order number clears both links, so that the note does not stay tied to an order typed
// earlier. Otherwise the order is sought within the note's own company, and one found only in
// another company is refused as nonexistent.
void TF_Nota_Avulsa::VerificaPedido(data::DataSet& nota) {
  if (Vazio(nota.FieldByName("NUMERO_PEDIDO"))) {
    nota.FieldByName("SEQUENCIAL_PEDIDO").Clear();
    nota.FieldByName("SEQUENCIAL_ROMANEIO").Clear();
    return;
  }
  data::Query pedido("Data_Base");
  pedido.Name = "Q_PedidoNota";
  pedido.SQL.SetText(
      "/*PRG #4486*/\nSELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM korva_ven.PEDIDO "
      "WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
  pedido.ParamByName("NUMERO_PEDIDO").SetAsString(Trim(nota.FieldByName("NUMERO_PEDIDO").AsString()));
  pedido.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  pedido.Open();
  if (pedido.IsEmpty()) Erro("Pedido inexistente!");
  nota.FieldByName("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").Value());
  nota.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(pedido.FieldByName("SEQUENCIAL_ROMANEIO").Value());
}

// A new total of a stored note voids its receivables: settled ones forbid it, and so does one
// received in part (its receipt would stay for a receivable that no longer exists, and the new
// receivable would ask the whole total again); typed collection instructions too; the automatic instructions and the receivables themselves are deleted inside
// the save's transaction, with their links to the note (which would otherwise claim receivables
// that no longer exist). The instructions are checked on every receivable that goes, listed on
// the header or not, so that none is left behind. It runs as the note is written, inside the
// save's transaction, so that no receivable is settled between its check and its delete; its
// refusals are raised, and shown once that transaction is undone.
void TF_Nota_Avulsa::VerificaTitulosAoMudarTotal(const Variant& chave) {
  // Settled receivables are looked for first, so that they get their own message; the next check
  // covers those received in part.
  const double baixados = Valor(
      "SELECT COUNT(1) FROM korva_fin.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND DATA_BAIXA IS NOT NULL",
      {{"NOTA", chave}}).AsDouble();
  if (baixados > 0)
    throw Exception("A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota");
  const std::string recebido = TituloRecebidoDaNota(chave);
  if (!recebido.empty())
    throw Exception("A Atualização do valor do Titulo não será permitida, pois o título " + recebido +
                    " desta Nota já possui recebimento");
  // UNION removes duplicates, so a receivable that both names the note and is linked to it is
  // visited once.
  data::Query titulos("Data_Base");
  titulos.Name = "Q_TitulosDaNota";
  titulos.SQL.SetText(
      "/*PRG #4486*/\nSELECT SEQUENCIAL_TITULO_RECEBER FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER "
      "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA\nUNION\n"
      "SELECT SEQUENCIAL_TITULO_RECEBER FROM korva_fin.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  titulos.ParamByName("NOTA").SetValue(chave);
  titulos.Open();
  // Automatic instructions are deleted as the loop advances, before later receivables have been
  // checked. If the second of two has a typed instruction, the exception undoes the first one's
  // deletion along with the rest of the save.
  for (titulos.First(); !titulos.Eof(); titulos.Next()) {
    const Variant titulo = titulos.Fields(0).Value();
    const double manuais = Valor(
        "SELECT COUNT(1) FROM korva_fin.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ORIGEM = 'M'",
        {{"TITULO", titulo}}).AsDouble();
    if (manuais > 0)
      throw Exception("A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este "
                      "Título");
    Executa("DELETE FROM korva_fin.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ORIGEM = 'A'",
            {{"TITULO", titulo}});
  }
  // The links must go before the receivables, because the subquery finds them through rows that
  // the next statement deletes.
  Executa("DELETE FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
          "(SELECT SEQUENCIAL_TITULO_RECEBER FROM korva_fin.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)",
          {{"NOTA", chave}});
  Executa("DELETE FROM korva_fin.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA", {{"NOTA", chave}});
}

bool TF_Nota_Avulsa::CategoriaPermitida(data::DataSet& nota) {
  return Valor(kSqlCategoriaPermitida, {{"SEQUENCIAL_CATEGORIA_PEDIDO", nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                                        {"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}})
             .AsDouble() > 0;
}

// Runs on every post of the row. Checks that can be answered at once come as dialogs; those that
// need the stored data held still are queued with WhenWritten, so an abort further down leaves
// nothing written. Several steps also fill columns derived from what was typed, such as the
// payment term key, the order links and the issue purpose.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(data::DataSet& DataSet) {
  // The second post of a note printed by hand only records its state.
  if (marcandoImpressa_) return;
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  data::DataSet& nota = DataSet;
  const auto campo = [&](const char* nome) -> data::Field& { return nota.FieldByName(nome); };
  const bool inserindo = nota.State() == data::DataSetState::dsInsert;

  // These columns are given a value on insert when one is available, so a null mostly means that
  // the clerk cleared the field.
  if (campo("DATA_EMISSAO").IsNull()) Erro("É necessário informar a Data de Emissão da Nota! Por favor, verifique!");
  if (campo("DATA_SAIDA").IsNull()) Erro("É necessário informar a Data de Saída da Nota! Por favor, verifique!");
  if (campo("TOTAL_PRODUTOS").IsNull()) Erro("É necessário informar o Total dos Produtos! Por favor, verifique!");
  if (campo("CODIGO_INDICE").IsNull()) Erro("É necessário informar a Moeda! Por favor, verifique!");

  const std::string serie = Trim(campo("SERIE").AsString());
  // Both ends are included: 920 and 969 pass, 919 and 970 are refused, and so is a series that is
  // not a number. A blank series is not checked here.
  if (d.vCategoria == 1 && !serie.empty()) {
    double numero = 0;
    if (!TryStrToFloat(serie, numero) || numero < 920 || numero > 969) {
      MessageDlg("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                 "configuração nos Parametros Comerciais, aba Faturamento!",
                 mtError, {mbOK});
      Focaliza(d.DBEditSerie);
      Abort();
    }
  }

  // Must come before the coupon panel is checked, which then treats 0 as not informed.
  if (!campo("NUMERO_CUPOM_FISCAL").IsNull() && campo("NUMERO_CUPOM_FISCAL").AsFloat() == 0)
    campo("NUMERO_CUPOM_FISCAL").Clear();

  // A stored note keeps its number; a transfer note opened under its restriction takes the
  // number the clerk typed, which is the one thing the list let him change there.
  if (!d.RestricaoTransferencia) {
    // A new note has no stored row under its key, so the query comes back empty and the proposed
    // or typed number stays.
    Q_buscaNumeroAtual.Close();
    Q_buscaNumeroAtual.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(campo("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_buscaNumeroAtual.Open();
    if (!Q_buscaNumeroAtual.IsEmpty()) campo("NOTA_SAIDA").SetValue(Q_buscaNumeroAtual.FieldByName("NOTA_SAIDA").Value());
    Q_buscaNumeroAtual.Close();
  }

  const Variant categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  // Compared as text, so that null and empty count as the same category.
  const bool categoriaMudou = Texto(categoria) != Texto(campo("SEQUENCIAL_CATEGORIA_PEDIDO").OldValue());
  // Only a new or changed category has to be active, so a stored note can still be saved after its
  // category is retired. A missing category is looked up as 0.
  if ((inserindo || categoriaMudou) && !CategoriaPedidoAtiva(categoria.IsNullOrEmpty() ? 0 : categoria.AsDouble())) {
    Focaliza(d.DBEdit17);
    Abort();
  }

  VerificaPainelReferencia(nota);
  VerificaPainelCupom(nota);

  // The block applies to operation "V" alone; a customer the query does not find is not treated as
  // blocked.
  if (campo("OPERACAO").AsString() == "V" && !campo("CODIGO_CLIENTE").IsNull()) {
    Q_VerificaCliente.Close();
    Q_VerificaCliente.ParamByName("CODIGO_CLIENTE").SetValue(campo("CODIGO_CLIENTE").Value());
    Q_VerificaCliente.Open();
    const bool bloqueado = !Q_VerificaCliente.IsEmpty() && Q_VerificaCliente.FieldByName("TIPO").AsString() == "B";
    Q_VerificaCliente.Close();
    if (bloqueado) {
      MessageBox("Não é possível realizar esta operação com um cliente bloqueado.", "Cliente bloqueado", MB_ICONERROR);
      Abort();
    }
  }

  // With the reference panel visible, a purpose already in the field is kept and a blank one
  // becomes "2". Without it the purpose is rewritten on each post, as "3" when
  // NFE_transferencia_icms is 1 and as "1" otherwise.
  if (d.PainelNotaReferencia->Visible) {
    if (Trim(campo("FINALIDADE_EMISSAO").AsString()).empty()) campo("FINALIDADE_EMISSAO").SetAsString("2");
  } else {
    campo("FINALIDADE_EMISSAO").SetAsString(d.NFE_transferencia_icms == 1 ? "3" : "1");
  }

  // Turns the typed code into the key stored with the note. An unknown or empty code gives Null,
  // with no refusal at this point.
  campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
      .SetValue(Valor("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM korva_ven.CONDICAO_PAGAMENTO "
                      "WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO",
                      {{"CODIGO", campo("CODIGO_CONDICAO_PAGAMENTO").Value()}}));

  VerificaPedido(nota);

  const std::string calculo = Texto(ValorConfig("CALCULO_FATURAMENTO"));
  if ((calculo == "METODO_C" || calculo == "METODO_F") && !Trim(d.DBEdit13->Text()).empty())
    campo("UF").SetValue(Valor(kSqlUFPropriedade, {{"ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL").Value()}}));

  // The old value is the total as it was read, with null taken as 0. Going from 100 to 120 queues
  // the receivables check, while saving 100 again leaves them untouched. The key is captured by
  // value, because the check runs later.
  const Variant totalAnterior = campo("VALOR_TOTAL").OldValue();
  if (nota.State() == data::DataSetState::dsEdit &&
      campo("VALOR_TOTAL").AsFloat() != (totalAnterior.IsNullOrEmpty() ? 0.0 : totalAnterior.AsDouble()))
    nota.WhenWritten([this, chave = campo("SEQUENCIAL_NOTA_SAIDA").Value()] { VerificaTitulosAoMudarTotal(chave); });

  // A missing category passes this test but fails CategoriaPermitida further down, since a null
  // key matches no row.
  if (!categoria.IsNullOrEmpty() &&
      Inteiro(BuscaValor("korva_ven.categoria_pedido", "PERMITE_NOTA_AVULSA", "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                         categoria)) != 1)
    Erro("Categoria informada não permite fazer nota avulsa.");

  // The lock serialises the numbering of the new note with other clerks': it belongs to the
  // save's transaction, which takes the note's number under it.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && inserindo) nota.WhenWritten([] { Executa(kSqlLock, {}); });
  // Queued after the lock, so that where the lock applies no other session can take the number
  // between this check and the commit. The dataset is captured by reference, because the new
  // number has to reach its row.
  if (inserindo) nota.WhenWritten([this, &nota] { ConfirmaNumeroNota(nota); });
  // An inserted note has no earlier stored version to compare with, so only edits queue this
  // check.
  if (!inserindo) nota.WhenWritten([this, &nota] { VerificaNotaInalterada(nota); });

  if (!CategoriaPermitida(nota)) Erro("Categoria não encontrada ou não permitida para a Empresa da Nota!");

  // The port is required while the shipping panel is visible, except for a note in state "F".
  if (d.pnlEmbarque->Visible && campo("SEQUENCIAL_PORTO").IsNull() && campo("SITUACAO").AsString() != "F")
    Erro("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto "
         "Embarque da aba transportes! Por favor verifique!");

  // A customer code of null or 0 skips the check. A customer without an entity yields 0, which is
  // then put to EntidadeAtiva like any other key.
  if (Inteiro(campo("CODIGO_CLIENTE").Value()) != 0) {
    const double entidade = Valor("SELECT NVL(ID_ENTIDADE, 0) FROM korva_fin.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                                  {{"CLIENTE", campo("CODIGO_CLIENTE").Value()}})
                                .AsDouble();
    if (EntidadeAtiva(entidade) == 0)
      Erro("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  }
  // The carrier is optional in the same way, and is judged through its own entity.
  if (Inteiro(campo("SEQUENCIAL_TRANSPORTADORA").Value()) != 0) {
    const double entidade =
        Valor("SELECT NVL(ID_ENTIDADE, 0) FROM korva_ven.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA",
              {{"TRANSPORTADORA", campo("SEQUENCIAL_TRANSPORTADORA").Value()}})
            .AsDouble();
    if (EntidadeAtiva(entidade) == 0)
      Erro("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
  }
}

void TF_Nota_Avulsa::VerificaNotaInalterada(data::DataSet& nota) {
  // A note being typed for the first time is stored by the save that follows.
  if (nota.State() == data::DataSetState::dsInsert) return;
  // The values as first read are compared with the table, not the ones now typed, so the clerk's
  // own changes do not look like someone else's.
  const auto antes = [&](const char* campo) { return nota.FieldByName(campo).OldValue(); };
  const double inalterada = Valor(kSqlNotaInalterada, {{"SEQUENCIAL_NOTA_SAIDA", antes("SEQUENCIAL_NOTA_SAIDA")},
                                                       {"SITUACAO", antes("SITUACAO")},
                                                       {"NOTA_SAIDA", antes("NOTA_SAIDA")},
                                                       {"CHAVE_ACESSO_NFE", antes("CHAVE_ACESSO_NFE")},
                                                       {"DATA_CANCELAMENTO", antes("DATA_CANCELAMENTO")}})
                                .AsDouble();
  if (inalterada == 0) throw Exception("O registro foi alterado por outro usuário. Feche e abra novamente.");
}

// Acts only when NOTA_MANUAL is 1 and the state is not yet "I", so a note already marked is not
// posted again. The flag is raised before the inner post, which would otherwise repeat the checks,
// queue the save's work a second time and enter this event again.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterPost(data::DataSet& DataSet) {
  if (marcandoImpressa_ || Inteiro(DataSet.FieldByName("NOTA_MANUAL").Value()) != 1 ||
      DataSet.FieldByName("SITUACAO").AsString() == "I")
    return;
  // Printed by hand: the note is issued, stored with the row in the same save.
  marcandoImpressa_ = true;
  // The flag is lowered on failure too; left raised, it would make later posts skip every check.
  try {
    DataSet.Edit();
    DataSet.FieldByName("SITUACAO").SetAsString("I");
    DataSet.FieldByName("SITUACAO_NOTA").SetAsString("I");
    DataSet.Post();
  } catch (...) {
    marcandoImpressa_ = false;
    throw;
  }
  marcandoImpressa_ = false;
}

// The note's receivables go with it, in the delete's transaction.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(data::DataSet& DataSet) {
  // Read in the delete's own transaction, where no receipt can come between the look and the
  // delete: a receivable already received stays, and so does its note.
  DataSet.WhenWritten([chave = DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()] {
    const std::string recebido = TituloRecebidoDaNota(chave);
    if (!recebido.empty())
      throw Exception(server::MensagemExclusaoNotaTituloRecebido(recebido));
    // Here the receivables go before the links, because the subquery finds them through the links.
    // Reversing the two statements would leave the receivables in place.
    Executa("DELETE FROM korva_fin.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
            "(SELECT SEQUENCIAL_TITULO_RECEBER FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER "
            "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)",
            {{"NOTA", chave}});
    Executa("DELETE FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA", {{"NOTA", chave}});
  });
}

// Raising ends the update with the database's own message, so UpdateAction is left as it came.
void TF_Nota_Avulsa::Q_Nota_SaidaUpdateError(data::DataSet& /*DataSet*/, const EDatabaseError& E,
                                             data::UpdateKind /*UpdateKind*/, data::UpdateAction& /*UpdateAction*/) {
  throw Exception(E.Message());
}

}  // namespace korva::invoicing
