// The manual-invoice header's receivables, typed through the receivables list, and its third
// parties' service orders and containers.
#include <string>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_container.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::invoicing {

namespace {

// A receivable already received (in whole or in part) is not deleted: the delete itself asks,
// so that no receipt comes between a look and the delete.
const std::string kSqlExcluiTitulo =
    "/*PRG #4486*/\n" +
    server::SqlExcluiTituloNaoRecebido(":SEQUENCIAL_TITULO_RECEBER",
                                       "DELETE FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER WHERE "
                                       "SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                                       /*confirma=*/true);

}  // namespace

// Works through the reopening alone: the conditions are applied by CondicaoTitulos, called when
// the list has opened.
void TF_Nota_Avulsa_Detalhe::HabilitaClientePorTitulos() { ReabreTitulos(); }

void TF_Nota_Avulsa_Detalhe::Q_Titulo_ReceberAfterOpen(data::DataSet& DataSet) {
  // Affects display, not the stored values. The final 0.00 keeps two decimals and a leading zero,
  // so nothing received shows as zero with two decimals, not as a blank. The query must bring all
  // seven fields.
  for (const char* campo : {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  CondicaoTitulos();
}

void TF_Nota_Avulsa_Detalhe::Total_Titulo() {
  // With the value 2 the category of the note does not allow receivables, so there is no total to
  // compare.
  if (vObrigatorioTituloReceber == 2) return;
  ReabreTitulos();
  // Summed in the database over the receivables linked to this note, not over the rows on screen.
  // NVL gives 0 when there are none, so the conversion has a number to work on. Three receivables
  // of 33.33 add up to 99.99 and bring the warning on a note of 100.00; it is a warning and blocks
  // nothing.
  const double soma =
      BuscaValor("korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t", "NVL(SUM(t.VALOR), 0)",
                 "r.SEQUENCIAL_NOTA_SAIDA", "t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER", ChaveNota())
          .AsDouble();
  const std::string titulos = FormatFloat("##,###,###,##0.00", soma);
  const std::string total = FormatFloat("##,###,###,##0.00", Nota().FieldByName("VALOR_TOTAL").AsFloat());
  // Compared as shown, that is to the cent.
  if (titulos != total)
    MessageDlg("AVISO: O valor total das duplicatas ( " + titulos + " ) não confere com o total da nota ( " + total +
                   " ) !",
               mtInformation, {mbOK});
}

// Runs on each record inserted through the receivables list, giving it the note's customer and
// index and linking it to the note by SEQUENCIAL_NOTA_SAIDA.
void TF_Nota_Avulsa_Detalhe::PreencheTituloNota(data::DataSet& DataSet) {
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(lista_.Q_Empresa.FieldByName("CODIGO_EMPRESA").Value());
  DataSet.FieldByName("CODIGO_CLIENTE").SetValue(Nota().FieldByName("CODIGO_CLIENTE").Value());
  DataSet.FieldByName("ORIGEM").SetAsString("F");
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  DataSet.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
  DataSet.FieldByName("CODIGO_INDICE").SetValue(Nota().FieldByName("CODIGO_INDICE").Value());
}

// The receivables list, created for one action on one receivable (or on an empty list to add one).
void TF_Nota_Avulsa_Detalhe::AbreTitulos(double chave, bool todos, bool novo) {
  auto titulos = CreateOwned<finance::TF_Titulo_Receber_Novo>(*this);
  struct Libera {
    finance::TF_Titulo_Receber_Novo* form;
    // Frees the form even when the action raises an exception.
    ~Libera() { form->Free(); }
  } libera{titulos};
  // The mode and the note's key are set before the list is opened.
  titulos->avulsa = true;
  titulos->vSeqNotaSaida = ChaveNota().AsDouble();
  titulos->AbreTitulos(lista_.Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat(), chave, todos, todos, todos);
  // The list's own defaults first, then the note's.
  titulos->Q_Titulo_Receber.AfterInsert = [this, titulos](data::DataSet& d) {
    // Assigning AfterInsert replaces the form's own handler, so that one has to be called here or
    // its defaults would be lost. Running it first lets the note's values prevail where both set
    // the same field.
    titulos->Q_Titulo_ReceberAfterInsert(d);
    PreencheTituloNota(d);
  };
  // The form is freed as soon as this method ends, so the whole action has to take place within
  // this call. AfterInsert must already be replaced, as B_Novo inserts a record.
  ClickHandler(novo ? titulos->B_Novo : titulos->B_Altera);
}

void TF_Nota_Avulsa_Detalhe::b_add_tituloClick(TObject* /*Sender*/) {
  if (!b_add_titulo->Enabled) return;
  // The note is saved before its key goes to the receivables list, then put back in edit mode.
  Grava();
  Nota().Edit();
  if (vObrigatorioTituloReceber == 2) {
    MessageDlg("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a "
               "Receber! Verifique!",
               mtWarning, {mbOK});
    return;
  }
  // The key -1 stands for no receivable, which opens the list empty and ready for a new one.
  AbreTitulos(-1, false, true);
  ReabreTitulos();
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_modifica_tituloClick(TObject* /*Sender*/) {
  if (!b_modifica_titulo->Enabled) return;
  // Without a current receivable there is nothing to change, yet the total is still compared
  // below.
  if (Q_Titulo_Receber.Active() && !Q_Titulo_Receber.IsEmpty()) {
    AbreTitulos(Q_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), true, false);
    ReabreTitulos();
  }
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_exclui_tituloClick(TObject* /*Sender*/) {
  if (!b_exclui_titulo->Enabled || !Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  data::Query exclui("Data_Base");
  exclui.Name = "Q_ExcluiTitulo";
  exclui.SQL.SetText(kSqlExcluiTitulo);
  exclui.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Q_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
  // The statement itself refuses a receivable with a receipt, so the row may still be there
  // afterwards; reading the list again shows what really happened.
  exclui.ExecSQL();
  ReabreTitulos();
  Total_Titulo();
}

// --- containers ----------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterOpen(data::DataSet& /*DataSet*/) { CondicaoContainers(); }

void TF_Nota_Avulsa_Detalhe::Q_ContainerNewRecord(data::DataSet& DataSet) {
  // The key is drawn when the record is created, so it is there before the post. A record then
  // given up leaves a gap in the sequence.
  DataSet.FieldByName("ID_NOTA_SAIDA_ORDEM_SERVICO")
      .SetAsFloat(ProximoValorSequencia("korva_mat.sq_nota_saida_ordem_servico"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerBeforePost(data::DataSet& DataSet) {
  const std::pair<const char*, const char*> obrigatorios[] = {{"NUMERO_OS", "O Número OS deve ser informado!"},
                                                              {"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
                                                              {"TIPO_CONTAINER", "O Tipo Container deve ser informado!"}};
  // Fields are checked in the order listed and the first empty one stops the post through Abort,
  // so the user sees one message at a time. Trim makes a value of spaces count as empty.
  for (const auto& [campo, mensagem] : obrigatorios) {
    if (!Trim(DataSet.FieldByName(campo).AsString()).empty()) continue;
    MessageDlg(mensagem, mtInformation, {mbOK});
    Abort();
  }
}

void TF_Nota_Avulsa_Detalhe::b_AddContainerClick(TObject* /*Sender*/) {
  // Comes before the new record, because Q_ContainerNewRecord links it to the note by ChaveNota.
  GravaEEdita();
  container_->NovoRegistro(Q_Container);
  ReabreContainers();
}

void TF_Nota_Avulsa_Detalhe::b_ModificaContainerClick(TObject* /*Sender*/) {
  GravaEEdita();
  container_->AlteraRegistro(Q_Container);
}

void TF_Nota_Avulsa_Detalhe::b_ExcluiContainerClick(TObject* /*Sender*/) {
  GravaEEdita();
  // The list is read again afterwards so that it reflects the table and not the rows held before
  // the delete.
  container_->ExcluiRegistro(Q_Container);
  ReabreContainers();
}

}  // namespace korva::invoicing
