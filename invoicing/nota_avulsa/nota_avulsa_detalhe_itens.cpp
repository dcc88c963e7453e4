// The manual-invoice header's lines: handing a line to the item form, the defaults of a new line,
// the checks a line passes before it is stored and what follows a stored or deleted line.
#include <string>

#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/nota_avulsa_checagem_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Null and empty values both become "", so the checks below can test a code with empty() and
// compare two codes without handling null apart.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
// Null counts as 0 here, so a field that goes from null to 0 does not look changed in the
// comparisons that Q_Item_ServicoBeforePost makes.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// These four letters lock the screen. Other values, including the empty text left when reopening
// clears SITUACAO, keep it editable. Verifica_Divergencias writes "G" or "I" when a note closes.
bool Fechada(const std::string& situacao) {
  return situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R";
}

// Activates the pages holding `edit` (innermost first) and focuses it when it can take the focus.
void FocaNaPagina(TWinControl* edit) {
  if (edit == nullptr) return;
  std::vector<TTabSheet*> paginas;
  // An edit can sit in nested page controls, and it can only be seen when the whole chain of pages
  // is active, so all its parents up to the form are walked.
  for (TControl* pai = edit->Parent(); pai != nullptr; pai = pai->Parent())
    if (auto* pagina = dynamic_cast<TTabSheet*>(pai)) paginas.push_back(pagina);
  // The list was filled from the inside out, so walking it backwards activates the outermost page
  // first and the page that directly holds the edit last.
  for (auto it = paginas.rbegin(); it != paginas.rend(); ++it)
    if ((*it)->PageControl() != nullptr) (*it)->PageControl()->SetActivePage(*it);
  if (edit->CanFocus()) edit->SetFocus();
}

// Shows the message, takes the user to the edit and then leaves by Abort. It does not return, so
// callers put these calls one after another with no else or return, and the code after them can
// rely on the check having passed.
[[noreturn]] void ErroNaPagina(const std::string& mensagem, TWinControl* edit) {
  MessageDlg(mensagem, mtError, {mbOK});
  FocaNaPagina(edit);
  Abort();
}

constexpr const char* kFormatoValor = ",0.00";

}  // namespace

// Runs at each opening of the lines, also when RecalculaNotaItem reopens them: the formats are set
// again on the fields and the screen is locked or released from the note's current state.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterOpen(data::DataSet& DataSet) {
  ChecaValoresDoItem(DataSet);
  for (const char* campo : {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  // The unit value keeps eight decimals on display while the totals show two, so a unit value
  // worked back from a total is not shown as if it were rounded to cents.
  DataSet.FieldByName("VALOR_UNITARIO").DisplayFormat = "##,###,##0.00000000";
  DataSet.FieldByName("PESO").DisplayFormat = "##,###,##0.0000";
  for (const char* campo : {"INSS", "IRRF", "IPI"}) DataSet.FieldByName(campo).DisplayFormat = "##0.00";
  for (const char* campo : {"ICMS", "REDUCAO_BASE_ICMS"}) DataSet.FieldByName(campo).DisplayFormat = "##0.0000";
  for (const char* campo : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "REDUCAO_BASE_ICMS_ST",
                            "ADREMICMSRETEN", "ADREMICMSRET"})
    DataSet.FieldByName(campo).DisplayFormat = ",0.0000";
  // These columns are looked up with FindField and tested for null, so one that the open query
  // does not hold is skipped. The fields above are taken as present.
  for (const char* campo :
       {"ISS", "DESCONTO_VALOR", "DESCONTO_PERCENTUAL", "IPI_VALOR", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS",
        "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "ICMS_DIFERIDO", "ALIQUOTA_ICMS_ST", "BASE_CALCULO_ICMS_ST",
        "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
        "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS",
        "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_ISS", "VALOR_ISS", "BASE_CALCULO_ICMS_UF_DESTINO",
        "ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER",
        "PERCENTUAL_ICMS_INTER_PART", "PERCENTUAL_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA",
        "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
        "QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
    if (data::Field* campoValor = DataSet.FindField(campo)) campoValor->DisplayFormat = kFormatoValor;

  // The state comes from the header, not from the lines: "G" passes false to AtivaDesativaTela, an
  // empty state passes true. CondicaoItens runs after it, once the general state of the screen is
  // set.
  const std::string situacao = Nota().FieldByName("SITUACAO").AsString();
  AtivaDesativaTela(!Fechada(situacao));
  CondicaoItens();
}

// One handler serves the add, modify and delete buttons and the grid's double click; Sender
// decides which item form call is made. A sender that is neither the add nor the delete button
// ends in AlteraRegistro.
void TF_Nota_Avulsa_Detalhe::b_add_itemClick(TObject* Sender) {
  if (!b_add_item->Enabled && !b_modifica_item->Enabled && !b_exclui_item->Enabled) return;
  // The grid's double click modifies the line, like the modify button, only while it may.
  if (Sender == DBGrid1 && !b_modifica_item->Enabled) return;
  // The header is stored before the item form opens, so the line is attached to a saved note and
  // the product total read next is taken after that save.
  GravaEEdita();
  item_->valorTotalProdutosNota = Nota().FieldByName("TOTAL_PRODUTOS").AsFloat();
  // While the item form works for this note, its commit calls RecalculaNotaItem, which spreads the
  // discount, totals the note and regenerates the taxes after the line has changed.
  item_->OnCommit = RecalculaNotaItem;
  try {
    if (Sender == b_add_item)
      item_->NovoRegistro(Q_Item_Servico);
    else if (Sender == b_exclui_item)
      item_->ExcluiRegistro(Q_Item_Servico);
    else
      item_->AlteraRegistro(Q_Item_Servico);
  } catch (...) {
    // The callback is put back on the failure path too, Abort included, before the exception goes
    // on. Otherwise a later commit of the same item form would still recalculate this note.
    item_->OnCommit = OnCommitVazio;
    throw;
  }
  item_->OnCommit = OnCommitVazio;
}

// Fills a new line before the user sees it. The link to the note and the line's own key are set
// here, so both exist by the time the line is posted.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetAsFloat(ProximoValorSequencia("korva_mat.sq_item_nota_servico"));
  // Starting from 0 rather than null gives the calculations and range checks a number to work on;
  // an untouched ICMS_DIFERIDO, for example, passes the 0 to 100 test. VALOR_UNITARIO_PAUTA is
  // left out of this list, and its null is what lets Q_Item_ServicoBeforePost fill it from the
  // price table.
  for (const char* campo :
       {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS", "REDUCAO_BASE_ICMS",
        "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO",
        "PERCENTUAL_INDICE_MISTURA", "BASE_ICMS_MANUAL", "BASE_ICMS_ST_MANUAL", "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  // "P" is the default kind. Q_Item_ServicoBeforePost turns it into "S" on an electronic service
  // note, and only "P" lines go through itemCombustivel.
  DataSet.FieldByName("TIPO").SetAsString("P");
  DataSet.FieldByName("CONTADOR").SetAsFloat(DataSet.RecordCount() + 1);
  DataSet.FieldByName("MODALIDADE_ICMS").SetAsFloat(3);
  DataSet.FieldByName("MOTREDADREM").SetAsFloat(9);
}

// Checks that the operation code exists for outgoing notes and fits the route between the
// company's state and the note's. On refusal it shows the reason itself, returns false and leaves
// nome untouched, so the caller only has to move the focus and stop.
bool TF_Nota_Avulsa_Detalhe::NaturezaPermitida(const Variant& cfop, std::string& nome) {
  data::Query natureza("Data_Base");
  natureza.Name = "Q_NaturezaOperacao";
  // The OPERACAO = 'S' filter means that a code registered only for another operation is reported
  // as nonexistent.
  natureza.SQL.SetText(
      "/*PRG #4486*/\nSELECT TIPO_NATUREZA, NOME FROM korva_mat.NATUREZA_OPERACAO "
      "WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'");
  natureza.ParamByName("CODIGO").SetValue(cfop);
  natureza.Open();
  // Q_UF is reopened first so that the state compared below belongs to the note as it is now, not
  // to an earlier choice.
  ReabreUF();
  const std::string ufEmpresa = Texto(lista_.Q_Empresa.FieldByName("UF").Value());
  // With no state row the note's state is "". Unless the company's own state is blank too, that
  // counts as another state, and only type "FE" passes.
  const std::string ufNota = Q_UF.IsEmpty() ? std::string() : Texto(Q_UF.FieldByName("UF").Value());
  std::string mensagem;
  if (natureza.IsEmpty()) {
    mensagem = "Natureza de Operação inexistente !";
  } else {
    const std::string tipo = Texto(natureza.FieldByName("TIPO_NATUREZA").Value());
    // The same state needs "DE", "EX" needs "EI" and any other state needs "FE". With a company in
    // SP, a note to SP with type "FE" gets the first message, a note to EX with "EI" passes, and a
    // note to MG with "FE" passes. The last test excludes "EX" because "EI" would otherwise be
    // refused there.
    if (ufEmpresa == ufNota && tipo != "DE")
      mensagem = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    else if (ufNota == "EX" && tipo != "EI")
      mensagem = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    else if (ufEmpresa != ufNota && tipo != "FE" && ufNota != "EX")
      mensagem = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  }
  if (!mensagem.empty()) {
    MessageDlg(mensagem, mtError, {mbOK});
    return false;
  }
  nome = Texto(natureza.FieldByName("NOME").Value());
  return true;
}

// Takes the user to the operation code on whichever page is showing and then aborts. The message
// has already been given by NaturezaPermitida, and nothing after the call runs.
void TF_Nota_Avulsa_Detalhe::FocaImpostosItem() {
  TF_Nota_Avulsa_Detalhe_Item& item = *item_;
  if (item.tsImpostos->TabVisible) {
    item.PageControl1->SetActivePage(item.tsImpostos);
    FocaNaPagina(item.DBEdit15);
  } else {
    item.PageControl1->SetActivePage(item.TabSheetComplemento);
    FocaNaPagina(item.DBEdit46);
  }
  Abort();
}

// For a line whose operation is marked as fuel, requires an ANP code on the product's material and
// copies it to the line. It aborts the save when there is none.
void TF_Nota_Avulsa_Detalhe::itemCombustivel() {
  data::Query& linha = Q_Item_Servico;
  const Variant combustivel = BuscaValor("korva_mat.natureza_operacao", "CFOP_COMBUSTIVEL", "CODIGO_NATUREZA_OPERACAO",
                                         "OPERACAO = 'S'", linha.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // A missing mark reads as 0, so operations without it return here and the line is not touched.
  if (Numero(combustivel) != 1) return;
  data::Query anp("Data_Base");
  anp.Name = "Q_ProdutoANP";
  // The ANP code belongs to the material, not to the product, hence the join through
  // CODIGO_MATERIAL.
  anp.SQL.SetText(
      "/*PRG #4486*/\nSELECT M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP FROM korva_ven.PRODUTO P, korva_mat.MATERIAL M "
      "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL");
  anp.ParamByName("CODIGO_PRODUTO").SetValue(linha.FieldByName("CODIGO_PRODUTO").Value());
  anp.Open();
  // A product with no material row, a null code and a code of 0 are all treated as having no ANP
  // code.
  if (anp.IsEmpty() || Numero(anp.FieldByName("CODIGO_PRODUTO_ANP").Value()) == 0) {
    MessageDlg("A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
               "código ANP cadastrado. Por favor verifique!",
               mtError, {mbOK});
    item_->PageControl1->SetActivePage(item_->tsImpostos);
    FocaNaPagina(item_->DBEdit15);
    Abort();
  }
  linha.FieldByName("CODIGO_PRODUTO_ANP").SetValue(anp.FieldByName("CODIGO_PRODUTO_ANP").Value());
  linha.FieldByName("DESCRICAO_PRODUTO_ANP").SetValue(anp.FieldByName("DESCRICAO_PRODUTO_ANP").Value());
  linha.FieldByName("UF_CONSUMO").SetValue(Nota().FieldByName("UF").Value());
}

// Checks and completes a line just before it is stored; an Abort in here stops the post. The
// checks on what the user typed run only while the item form is visible, whereas the adjustments
// at the end run for every post, including those made by code with the form hidden.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(data::DataSet& DataSet) {
  TF_Nota_Avulsa_Detalhe_Item& item = *item_;
  const auto campo = [&](const char* nome) -> data::Field& { return DataSet.FieldByName(nome); };
  if (item.Visible) {
    // The flag tells which of the two amounts is recalculated. This comes before the checks so
    // that they and the stored line work with the refreshed amounts.
    if (item.v_lancar_item_valor_total != 0)
      item.Valor_Unitario();
    else
      item.Valor_Total();

    // Both tabs have to be showing. When they are, the IPI and PIS/COFINS checks below are
    // skipped, and a missing tax situation is reported as a missing rubro.
    const bool ivaVisivel = item.TabSheetComplemento->TabVisible && item.tsIVA->TabVisible;
    // On an electronic service note the line is only marked as a service. The tax, operation,
    // price, asset and stock checks of the else branch do not apply to it.
    if (NOTA_SERVICO_ELETRONICA == 1) {
      campo("TIPO").SetAsString("S");
    } else {
      // The limits themselves are accepted: 0 and 100 pass, 100.01 and -0.01 stop the save.
      if (campo("ICMS_DIFERIDO").AsFloat() > 100) {
        MessageBox("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "Atenção",
                   MB_ICONERROR);
        Abort();
      }
      if (campo("ICMS_DIFERIDO").AsFloat() < 0) {
        MessageBox("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
                   "Atenção", MB_ICONERROR);
        Abort();
      }

      // The lookup serves twice: it refreshes the description shown and proves that the code
      // exists, since an empty description is taken as a missing or invalid code.
      campo("DESCRICAO_SITUACAO_TRIBUTARIA")
          .SetValue(BuscaValor("korva_fis.situacao_tributaria", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                               campo("CODIGO_SITUACAO_TRIBUTARIA").Value()));
      if (Texto(campo("DESCRICAO_SITUACAO_TRIBUTARIA").Value()).empty()) {
        // Only the first matching ErroNaPagina runs, as it does not return. The order picks the
        // edit the user can see: the tax page, then the rubro, then the complement page.
        if (item.tsImpostos->TabVisible)
          ErroNaPagina("Situação tributária do ICMS não informada ou inválida!", item.DBEdit25);
        if (ivaVisivel) ErroNaPagina("Rubro não informado ou inválido!", item.edtRubro);
        ErroNaPagina("Situação tributária do ICMS não informada ou inválida!", item.DBEdit47);
      }

      if (!ivaVisivel) {
        campo("DESCRICAO_SITUACAO_IPI")
            .SetValue(BuscaValor("korva_fis.situacao_tributaria_ipi", "DESCRICAO", "CODIGO_SITUACAO_IPI", "",
                                 campo("SITUACAO_TRIBUTARIA_IPI").Value()));
        if (Texto(campo("DESCRICAO_SITUACAO_IPI").Value()).empty())
          ErroNaPagina("Situação tributária do IPI não informada ou inválida!",
                       item.tsImpostos->TabVisible ? item.DBEdit18 : item.DBEdit48);
      }

      // A line without an operation code skips this check. When the code is refused,
      // FocaImpostosItem aborts, so the description is written only with a name that
      // NaturezaPermitida filled.
      if (!Texto(campo("CODIGO_NATUREZA_OPERACAO").Value()).empty()) {
        std::string nome;
        if (!NaturezaPermitida(campo("CODIGO_NATUREZA_OPERACAO").Value(), nome)) FocaImpostosItem();
        campo("DESCRICAO_NATUREZA_OPERACAO").SetAsString(nome);
      }

      if (!Texto(campo("CODIGO_PRODUTO").Value()).empty()) {
        // The reference price comes from the one price table named in the configuration, and
        // prices of 0 or less are left out.
        const Variant pauta = BuscaValor(
            "korva_ven.item_preco ip, korva_ven.produto p", "ip.PRECO", "p.CODIGO_PRODUTO",
            "ip.SEQUENCIAL_PRODUTO = p.SEQUENCIAL_PRODUTO AND ip.PRECO > 0 AND ip.SEQUENCIAL_TABELA_PRECO = "
            "(SELECT TABELA_PAUTA FROM korva.config_korva)",
            campo("CODIGO_PRODUTO").Value());
        // Without a reference price the field becomes 0. With one, only a null field is filled:
        // for a table price of 12.50, null becomes 12.50 while a value of 10 already on the line
        // stays 10.
        if (pauta.IsNullOrEmpty())
          campo("VALOR_UNITARIO_PAUTA").SetAsFloat(0);
        else if (campo("VALOR_UNITARIO_PAUTA").IsNull())
          campo("VALOR_UNITARIO_PAUTA").SetValue(pauta);
      }

      if (item.v_controle_patrimonial == 1) {
        // The lookup asks for the same code again with a filter, so an empty answer means that the
        // cost object is missing or not active. A line without a cost object passes.
        if (!campo("CODIGO_OBJETO_CUSTO_BEM").IsNull() &&
            BuscaValor("korva_ger.objeto_custo", "CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1",
                       campo("CODIGO_OBJETO_CUSTO_BEM").Value())
                .IsNullOrEmpty()) {
          MessageDlg("Objeto de Custo não está ativo! ", mtError, {mbOK});
          Abort();
        }
        // The write-off type is held to class 'T' only when the operation itself is "T"; other
        // operations accept the type as entered.
        if (!campo("ID_TIPO_BAIXA_BEM").IsNull() && item.operacao_controle_patrimonial == "T" &&
            BuscaValor("korva_fis.tipo_baixa_bem", "ID_TIPO_BAIXA_BEM", "ID_TIPO_BAIXA_BEM", "CLASSIFICACAO = 'T'",
                       campo("ID_TIPO_BAIXA_BEM").Value())
                .IsNullOrEmpty()) {
          MessageDlg("É necessário informar um Tipo de Baixa de Transferência! ", mtError, {mbOK});
          Abort();
        }
        // The key is looked up again from the asset code at each of these saves, so changing the
        // code cannot leave the previous asset's key on the line.
        campo("ID_BEM").SetValue(
            BuscaValor("korva_fis.bem", "ID_BEM", "CODIGO_BEM", "", campo("CODIGO_BEM").Value()));
      }

      if (!item.ValidaProdutoServico()) Abort();

      if (!ivaVisivel) {
        // With the tax page showing, one edit stands for both contributions and COFINS is copied
        // from PIS. Otherwise each has its own edit and the two must agree. METODO_B is considered
        // only in the first case.
        const bool paginaUnica = item.tsImpostos->TabVisible;
        const bool metodoB = paginaUnica && item.metodo_pis_cofins == "METODO_B";
        TWinControl* editPIS = paginaUnica ? item.DBEdit43 : item.DBEdit29;
        if (!Texto(campo("SITUACAO_TRIBUTARIA_PIS").Value()).empty()) {
          // Two lookups are made because they answer different questions: this one brings the
          // description for outgoing operations only, the next asks whether the code exists at
          // all. A code registered only for other operations therefore passes, with no
          // description.
          const Variant descricao =
              BuscaValor("korva_fis.situacao_tributaria_pis_cofins", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA",
                         "OPERACAO = 'S'", campo("SITUACAO_TRIBUTARIA_PIS").Value());
          const Variant existe =
              BuscaValor("korva_fis.situacao_tributaria_pis_cofins", "CODIGO_SITUACAO_TRIBUTARIA",
                         "CODIGO_SITUACAO_TRIBUTARIA", "", campo("SITUACAO_TRIBUTARIA_PIS").Value());
          if (existe.IsNullOrEmpty()) {
            if (metodoB) item.parametros_pis_cofins_metodo_b();
            ErroNaPagina("Situação Tributária do PIS/COFINS não cadastrada!", editPIS);
          }
          campo("DESCRICAO_SITUACAO_PIS").SetValue(descricao);
          if (paginaUnica) {
            campo("SITUACAO_TRIBUTARIA_COFINS").SetValue(campo("SITUACAO_TRIBUTARIA_PIS").Value());
          } else if (Texto(campo("SITUACAO_TRIBUTARIA_COFINS").Value()) !=
                     Texto(campo("SITUACAO_TRIBUTARIA_PIS").Value())) {
            MessageDlg("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", mtWarning, {mbOK});
            FocaNaPagina(item.DBEdit40);
            Abort();
          }
        } else if (metodoB) {
          // Under METODO_B a blank situation does not stop the save; this call takes the place of
          // the error given to the other methods.
          item.parametros_pis_cofins_metodo_b();
        } else {
          ErroNaPagina("É necessário informar a situação tributária de PIS/COFINS!", editPIS);
        }
      }

      if (campo("TIPO").AsString() == "P") itemCombustivel();

      // A line with no warehouse, null or 0, skips this check. Otherwise the material needs a
      // stock record in that warehouse; the balance itself is not looked at. COUNT returns a row
      // even when nothing matches, so the first field can be read directly.
      if (Numero(campo("CODIGO_ALMOXARIFADO").Value()) != 0) {
        data::Query estoque("Data_Base");
        estoque.Name = "Q_EstoqueMaterial";
        estoque.SQL.SetText(
            "/*PRG #4486*/\nSELECT COUNT(1) FROM korva_mat.ESTOQUE "
            "WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND CODIGO_MATERIAL = :CODIGO_MATERIAL");
        estoque.ParamByName("CODIGO_ALMOXARIFADO").SetValue(campo("CODIGO_ALMOXARIFADO").Value());
        estoque.ParamByName("CODIGO_MATERIAL").SetValue(campo("CODIGO_MATERIAL").Value());
        estoque.Open();
        if (estoque.Fields(0).AsInteger() == 0) {
          MessageDlg("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.",
                     mtWarning, {mbOK});
          Abort();
        }
      }
    }
  }

  // More assets than the line's quantity, also on a service note.
  if (item.Visible && item.Q_Bens.Active() && item.Q_Bens.RecordCount() > campo("QUANTIDADE").AsFloat()) {
    // Two assets on a quantity of 2 pass, three stop the save.
    MessageDlg("A quantidade de bens informados é maior que a quantidade do item!", mtWarning, {mbOK});
    FocaNaPagina(item.DBEdit2);
    Abort();
  }

  // From here on the code also runs when the form is hidden. Negative results in these three
  // values are stored as 0.
  for (const char* negativo : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
    if (campo(negativo).AsFloat() < 0) campo(negativo).SetAsFloat(0);
  // The electronic note's rate follows ICMS at every post, so a value written directly to
  // ALIQUOTA_ICMS_NFE does not last.
  campo("ALIQUOTA_ICMS_NFE").SetValue(campo("ICMS").Value());
  // Both codes are compared as numbers with the values the line had before this edit. The ST
  // operation is derived again only when the operation code changed and the ST operation did not,
  // so one chosen in the same edit is kept.
  const bool cfopMudou = Numero(campo("CODIGO_NATUREZA_OPERACAO").Value()) !=
                         Numero(campo("CODIGO_NATUREZA_OPERACAO").OldValue());
  const bool diefMudou = Numero(campo("OPERACAO_ST_DIEF").Value()) != Numero(campo("OPERACAO_ST_DIEF").OldValue());
  if (cfopMudou && !diefMudou)
    campo("OPERACAO_ST_DIEF")
        .SetValue(RetornaOperacaoSTDief("'DE'", Numero(campo("CODIGO_NATUREZA_OPERACAO").Value()),
                                        campo("VALOR_ICMS_ST").AsFloat() + campo("VALOR_ICMS_ST_RETIDO").AsFloat()));
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterPost(data::DataSet& /*DataSet*/) {
  // The line reaches the database within the line's save, so that the server sees it.
  Q_Item_Servico.ApplyUpdates();
  // The order matters: ApplyUpdates sends the pending change to the database, and CommitUpdates
  // then clears it from the cache so that it is not sent again.
  Q_Item_Servico.CommitUpdates();
  // The taxes are regenerated only after the line has been written, and only for a company whose
  // country is "55".
  if (PaisEmpresa() == "55") GerarTributacaoNota(0);
}

// The item's export links go with it, in the delete's transaction.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(data::DataSet& DataSet) {
  // The key is copied into the callback because the deleted line can no longer be read from the
  // dataset by the time the delete is written.
  DataSet.WhenWritten([item = DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value()] {
    data::Query exportacao("Data_Base");
    exportacao.Name = "Q_ExcluiExportacaoItem";
    exportacao.SQL.SetText(
        "/*PRG #4486*/\nDELETE FROM korva_mat.ITEM_NOTA_EXPORTACAO "
        "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO");
    exportacao.ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item);
    exportacao.ExecSQL();
  });
}

// As after a post, the change is sent before the taxes are regenerated, so the deleted line no
// longer counts. There is no country test here.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterDelete(data::DataSet& /*DataSet*/) {
  Q_Item_Servico.ApplyUpdates();
  Q_Item_Servico.CommitUpdates();
  GerarTributacaoNota(0);
}

}  // namespace korva::invoicing
