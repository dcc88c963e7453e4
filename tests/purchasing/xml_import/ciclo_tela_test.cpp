// The import screen's life cycle: creation, the shown mode, the entry category and its panels,
// the automatic entry taxes and the header's hint, the rules and DANFE buttons.
#include "xml_import_fixture.h"

#include <filesystem>

#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/net/http_client.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"
#include "support/fakes/http_fake.h"

namespace korva::test {
namespace {

using purchasing::ImportacaoSemTela;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The tests change a date or category and then read flags, columns and panels. Setting a text
// already updates what depends on the text alone, such as the hint, but a category is applied only
// when its exit handler runs.
class XmlImportTela : public XmlImportFixture {
 protected:
  void SaiDaCategoria(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const std::string& categoria) {
    tela.edt_CategoriaEntrada->SetText(categoria);
    // SetText doesn't apply the category, so the handler is called directly in place of the focus
    // leaving the box.
    tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  }
  bool ColunaVisivel(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const std::string& campo) {
    return tela.cxGridDBBandedTableView1->ColumnByFieldName(campo)->Visible;
  }
  // Editing and Visible are separate settings: a column can be shown and still be locked, so each
  // has its own helper.
  bool ColunaEditavel(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const std::string& campo) {
    return tela.cxGridDBBandedTableView1->ColumnByFieldName(campo)->Editing;
  }
};

TEST_F(XmlImportTela, CreationClearsTheDrivenFlagAndStartsUnconfirmed) {
  // The flag is raised first so that finding it false proves the constructor cleared it. Code that
  // wants it set has to do so after creating the screen.
  ImportacaoSemTela = true;
  auto& tela = NovaTela();
  EXPECT_FALSE(ImportacaoSemTela);
  EXPECT_FALSE(tela.Confere);
  EXPECT_EQ(tela.Caption, "Importação de XML CTe 3.00 e NFe 4.00");
  EXPECT_EQ(tela.B_Grava->Caption, "&Importar");
  EXPECT_FALSE(tela.B_Novo->Visible);
  EXPECT_FALSE(tela.btnVisualizaRegrasImpostos->Visible);
}

TEST_F(XmlImportTela, ShownModallyItLoadsTheDocumentAndFreesItselfOnClose) {
  // The screen frees itself on close, so it is created for the application owner and held by a
  // plain pointer.
  auto* tela = CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(ApplicationOwner());
  // After ShowModal the pointer may not be used, so the destruction is noted in a local that
  // outlives the screen.
  bool liberada = false;
  tela->OnDestroy = [&](TObject*) { liberada = true; };
  tela->CodigoEmpresa = 1;
  tela->nEspecie = "NFE";
  tela->XMLDocument1->XML.Add(Arquivo("nfe_fornecedor.xml"));
  // The document has to be read before the screen is shown. CarregaDadosNotaFiscal isn't called
  // here: showing the screen does that part, as the checks in the handler confirm.
  tela->ExecutaWS("NFE");
  driver_.OnShowModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
    EXPECT_TRUE(f.Confere);
    EXPECT_EQ(f.L_NotaEntrada->Caption, "12345");
    EXPECT_FALSE(f.pnlDocRefNaoEncontrado->Visible);
    EXPECT_TRUE(f.lbPreenchimento->Visible);
    f.TypeText(f.edt_Data, "15/03/2024");
    EXPECT_TRUE(f.lbPreenchimento->Visible);  // still no category
    f.B_Sair->Click();
  });
  tela->ShowModal();
  EXPECT_TRUE(liberada);
}

TEST_F(XmlImportTela, SaveWithoutTheWritingStepSaysSo) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  // Saving goes through this replaceable step. Without it the click must end in an error, so that
  // nobody takes the note as saved.
  tela.etapas.grava = nullptr;
  try {
    tela.B_GravaClick(tela.B_Grava);
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Gravação da importação não disponível.");
  }
  int gravacoes = 0;
  tela.etapas.grava = [&] { ++gravacoes; };
  // The failed click leaves the button usable, and one click runs the step exactly once.
  tela.B_GravaClick(tela.B_Grava);
  EXPECT_EQ(gravacoes, 1);
}

TEST_F(XmlImportTela, HintShowsWhileTheDateOrTheCategoryIsMissing) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  struct Caso {
    std::string data, categoria;
    bool visivel;
  };
  // A category counts as missing when it is empty, not a number ("abc") or zero. The cases share
  // one screen, and from the fourth to the fifth only the category changes, from "0" to "1", which
  // is enough to hide the hint without an exit.
  for (const Caso& caso : {Caso{"", "1", true}, Caso{"15/03/2024", "", true}, Caso{"15/03/2024", "abc", true},
                           Caso{"15/03/2024", "0", true}, Caso{"15/03/2024", "1", false}}) {
    tela.edt_Data->SetText(caso.data);
    tela.edt_CategoriaEntrada->SetText(caso.categoria);
    EXPECT_EQ(tela.lbPreenchimento->Visible, caso.visivel) << caso.data << " / " << caso.categoria;
  }
}

TEST_F(XmlImportTela, FirstCategoryExitRunsTheMappingOnceAndLaterExitsKeepTheRows) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  // The test mapping counts its runs in mapeamentos_ and gives the grid one row with CST 20, on
  // which the visibility of ReducaoIcms depends.
  MapeamentoDeTeste("20");
  tela.edt_Data->SetText("15/03/2024");
  SaiDaCategoria(tela, "1");
  EXPECT_EQ(mapeamentos_, 1);
  EXPECT_EQ(tela.lblCategoria->Caption, "Compra");
  EXPECT_EQ(tela.SeqCategoriaEntrada.AsInteger(), 1);
  // old_Categoria remembers the category the grid was mapped with, and the second exit below
  // leaves with that same one.
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 1);
  // Set by hand to tell two cases apart: leaving with category 1 again must keep it, and changing
  // to 3 must clear it.
  tela.permiteAlterarAliqPISCOFINS = true;  // as the mapping sets it for a default rate
  SaiDaCategoria(tela, "1");
  EXPECT_TRUE(tela.permiteAlterarAliqPISCOFINS);  // still the category the grid was built with
  EXPECT_TRUE(ColunaVisivel(tela, "ReducaoIcms"));  // CST 20: taxed with a reduction
  EXPECT_TRUE(tela.gbOrdemCompra->Visible);
  EXPECT_FALSE(tela.lbPreenchimento->Visible);
  EXPECT_EQ(Titulos().size(), 2u);  // an NF-e keeps its titles

  // Another category changes flags, columns and panels but does not map again: the run count stays
  // 1 and the row is still there, so work done on the rows isn't lost.
  SaiDaCategoria(tela, "3");
  EXPECT_EQ(mapeamentos_, 1);
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 1);
  EXPECT_FALSE(tela.permiteAlterarAliqPISCOFINS);
  EXPECT_EQ(tela.contrato_despesa, 1);
  EXPECT_TRUE(tela.gbContratoDespesas->Visible);
  EXPECT_FALSE(tela.gbOrdemCompra->Visible);
  EXPECT_TRUE(ColunaVisivel(tela, "QtdeCxPc"));
  EXPECT_EQ(tela.lblCategoria->Caption, "Despesa");
}

TEST_F(XmlImportTela, CategoryFlagsColumnsAndPanels) {
  // The entry dates below fall on both sides of this start: 15/03/2024 is after it, and 29/02/2024
  // is the day just before.
  Execute("UPDATE korva.config_korva SET inicio_nova_dev_financeira = TO_DATE('01/03/2024', 'DD/MM/YYYY')");
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  MapeamentoDeTeste("40");
  tela.edt_Data->SetText("15/03/2024");
  SaiDaCategoria(tela, "2");
  EXPECT_EQ(tela.vRealizaApontamentoRetornoNotaRemessa, 1);
  EXPECT_TRUE(ColunaVisivel(tela, "NotaRemessa"));
  EXPECT_TRUE(ColunaEditavel(tela, "QuantidadeCompra"));  // a return
  EXPECT_TRUE(ColunaEditavel(tela, "QuantidadeConvertida"));
  EXPECT_FALSE(ColunaVisivel(tela, "ReducaoIcms"));  // CST 40 is not taxed
  EXPECT_EQ(tela.solicita_boletim_ocorrencia, 1);
  EXPECT_TRUE(tela.gbBoletimOcorrencia->Visible);
  EXPECT_TRUE(tela.GRB_RegraFinanceira->Visible);  // entry on or after the new financial rule
  EXPECT_FALSE(tela.gbOrdemCompra->Visible);

  // The category stays the same and only the date moves, yet the exit works the panel out again. A
  // changed date therefore needs another exit to be reflected here.
  tela.edt_Data->SetText("29/02/2024");
  SaiDaCategoria(tela, "2");
  EXPECT_FALSE(tela.GRB_RegraFinanceira->Visible);

  SaiDaCategoria(tela, "4");  // cattle orders win over the bulletin
  EXPECT_EQ(tela.ordem_compra_animais, 1);
  EXPECT_EQ(tela.solicita_boletim_ocorrencia, 0);
  EXPECT_TRUE(tela.gbOrdemCompraAnimais->Visible);
  EXPECT_FALSE(tela.gbBoletimOcorrencia->Visible);
  // The quantities were editable only for the return category, so leaving it must lock them again.
  EXPECT_FALSE(ColunaEditavel(tela, "QuantidadeCompra"));
  EXPECT_FALSE(ColunaVisivel(tela, "NotaRemessa"));
}

TEST_F(XmlImportTela, CategoryExitClearsTheCategoryDependentData) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  MapeamentoDeTeste();
  // The exit comes before the contract and order are filled in, because an exit clears them.
  SaiDaCategoria(tela, "3");
  tela.edtContrato->SetText("12");
  tela.txtContrato->Caption = "Contrato de limpeza";
  // AppendRecord fills the fields by position, here the order number and then the year; the memo
  // shows the same order as 2024/15. Table and memo are separate copies, so both have to be
  // emptied.
  tela.RxMemoryOrdemCompra.AppendRecord({Variant("15"), Variant(2024)});
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  SaiDaCategoria(tela, "1");
  EXPECT_EQ(tela.edtContrato->Text(), "");
  EXPECT_EQ(tela.txtContrato->Caption, "");
  EXPECT_TRUE(tela.RxMemoryOrdemCompra.IsEmpty());
  EXPECT_EQ(tela.Memo_OrdemCompra->Lines.Count(), 0);
  EXPECT_EQ(tela.contrato_despesa, 0);
}

TEST_F(XmlImportTela, CategoryZeroOrUnknownSetsNothing) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  MapeamentoDeTeste();
  // Leftovers of a return category are set by hand, so that the checks after the exit prove a
  // reset and not just a default.
  tela.vRealizaApontamentoRetornoNotaRemessa = 1;
  tela.cxGridDBBandedTableView1->ColumnByFieldName("NotaRemessa")->Visible = true;
  // Zero is accepted without an error: the flags are reset but no mapping runs. An unknown code
  // such as 99 raises an error instead.
  SaiDaCategoria(tela, "0");
  EXPECT_EQ(mapeamentos_, 0);
  EXPECT_EQ(tela.vRealizaApontamentoRetornoNotaRemessa, 0);
  EXPECT_FALSE(ColunaVisivel(tela, "NotaRemessa"));
  EXPECT_TRUE(tela.lbPreenchimento->Visible);
  EXPECT_FALSE(tela.gbOrdemCompra->Visible);  // an empty grid leaves the panels alone

  tela.edt_CategoriaEntrada->SetText("99");
  try {
    tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Categoria de entrada não cadastrada");
  }
  EXPECT_EQ(mapeamentos_, 0);
  // After the error no category is chosen, although the box still holds 99.
  EXPECT_TRUE(tela.SeqCategoriaEntrada.IsNullOrEmpty());
  EXPECT_EQ(tela.lblCategoria->Caption, "");
}

TEST_F(XmlImportTela, CategoryExitWithoutTheMappingStepSaysSo) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  // The mapping is a replaceable step as well; without it the first exit can't build the rows and
  // reports so.
  tela.etapas.buscaDeParaCategoria = nullptr;
  try {
    SaiDaCategoria(tela, "1");
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Mapeamento dos itens por categoria não disponível.");
  }
  // The category is remembered only after a mapping, so a failed exit doesn't make the grid look
  // as if it had been built for category 1.
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 0);
}

TEST_F(XmlImportTela, CategorySearchWritesTheChoiceAndRunsTheExit) {
  Owned<TF_PesquisaGlobal5> pesquisa = CreateForm<TF_PesquisaGlobal5>();
  // The screen reaches the search form through this global pointer, while the local variable owns
  // the form.
  F_PesquisaGlobal5 = pesquisa.get();
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  MapeamentoDeTeste();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    f.TypeText(f.Word_Search, "fret");
    f.B_Localiza->Click();  // one row: chosen at once
  });
  // The button runs the exit itself after writing the code, so the caption and the mapping follow
  // without leaving the box.
  tela.b_PesquisaClick(tela.b_Pesquisa);
  EXPECT_EQ(tela.edt_CategoriaEntrada->Text(), "5");
  EXPECT_EQ(tela.lblCategoria->Caption, "Frete");
  EXPECT_EQ(mapeamentos_, 1);
  // The form is destroyed at the end of the test, so the global must not go on pointing to it.
  F_PesquisaGlobal5 = nullptr;
}

TEST_F(XmlImportTela, AutomaticEntryTaxesFollowTheStartDate) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  tela.edt_Data->SetText("15/03/2024");
  EXPECT_FALSE(tela.vImpostoEntradaAutomatico);  // no start date configured
  EXPECT_TRUE(ColunaEditavel(tela, "CfopPara"));

  // The start is changed with the screen already loaded and takes effect at the next date change,
  // so the setting is read then and not only at creation.
  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('15/03/2024 18:00', "
          "'DD/MM/YYYY HH24:MI')");
  tela.edt_Data->SetText("14/03/2024");
  EXPECT_FALSE(tela.vImpostoEntradaAutomatico);
  EXPECT_FALSE(tela.btnVisualizaRegrasImpostos->Visible);
  EXPECT_DOUBLE_EQ(tela.vDataImpostoEntradaAutomatico, EncodeDateTime(2024, 3, 15, 18, 0, 0));

  // The field keeps the time of 18:00, but the comparison goes by day. An entry date of 15/03 at
  // midnight lies before 18:00 and would be refused if the two values were compared as they are.
  tela.edt_Data->SetText("15/03/2024");  // the start day itself
  EXPECT_TRUE(tela.vImpostoEntradaAutomatico);
  EXPECT_TRUE(tela.btnVisualizaRegrasImpostos->Visible);
  // CFOP, tax codes and rates are locked on both the supplier's and the company's side, as the
  // rules now fill them. The product mapping stays open, as checked below.
  for (const char* coluna : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
                             "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"})
    EXPECT_FALSE(ColunaEditavel(tela, coluna)) << coluna;
  EXPECT_TRUE(ColunaEditavel(tela, "ProdutoPara"));

  // Clearing the date turns the automatic taxes off again, even with a start date configured.
  tela.edt_Data->SetText("");
  EXPECT_FALSE(tela.vImpostoEntradaAutomatico);
}

TEST_F(XmlImportTela, RulesButtonShowsTheViewerOnTheRowsRuleIds) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  ASSERT_NE(purchasing::F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
  tela.btnVisualizaRegrasImpostosClick(tela.btnVisualizaRegrasImpostos);  // an empty grid: nothing shown

  // Only the ICMS and IPI rule ids are filled. The PIS/COFINS id stays null and reaches the viewer
  // as 0, giving {7, 8, 0}.
  tela.RxMemoryData.Append();
  tela.RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS").SetAsFloat(7);
  tela.RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").SetAsFloat(8);
  tela.RxMemoryData.Post();
  EXPECT_DOUBLE_EQ(tela.RxMemoryData.FieldByName("AliquotaIcms").AsFloat(), 0);  // new rows start at rate 0
  // The ids are copied out while the viewer is open and compared after it has closed.
  std::vector<double> recebidos;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
      [&](purchasing::TF_Nota_Entrada_Detalhe_Item_RegrasImposto& regras) {
        recebidos = {regras.vID_ParametroICMS, regras.vID_ParametroIPI, regras.vID_ParametroPISCOFINS};
        regras.B_Sair->Click();
      });
  tela.btnVisualizaRegrasImpostosClick(tela.btnVisualizaRegrasImpostos);
  EXPECT_EQ(recebidos, (std::vector<double>{7, 8, 0}));  // a rule not applied reads as id 0
}

TEST_F(XmlImportTela, DanfeAsksTheDocumentServiceAndOpensThePdf) {
  HttpFake servico;
  // The service answers with the address of the PDF, not with the PDF itself, so one click makes
  // two requests.
  servico.On("GET", "/ManagerAPIWeb/nfe/imprime", FakeReply::Text(servico.Url("/pdf/danfe.pdf")));
  servico.On("GET", "/pdf/danfe.pdf", FakeReply::Bytes("%PDF-1.4 danfe", "application/pdf"));
  // While this object lives, shell calls are recorded, so the test can check what would be opened.
  os::ScopedShellRecorder shell;
  net::HttpClient cliente;
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  // The key is set here without the "NFe" prefix; it goes into the query and also becomes the file
  // name.
  tela.nChaveAcesso = "35240311222333000144550010000123451123456780";
  try {
    // Neither client nor address is set yet. The click fails before any request, which is why the
    // count further down is 2.
    tela.btnPreviewClick(tela.btnPreview);
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Serviço de documentos eletrônicos não configurado no navegador de notas de entrada.");
  }
  tela.etapas.IdHTTP1 = &cliente;
  tela.etapas.UrlServicoDocumentos = servico.BaseUrl() + "/";
  tela.btnPreviewClick(tela.btnPreview);
  const std::string arquivo = os::SafeJoin(os::TempFolder(), tela.nChaveAcesso + ".pdf");
  ASSERT_EQ(servico.Requests().size(), 2u);
  EXPECT_EQ(servico.Requests()[0].QueryParam("ChaveNota"), tela.nChaveAcesso);
  EXPECT_EQ(servico.Requests()[0].QueryParam("Url"), "1");
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  EXPECT_EQ(shell.Calls()[0].path, arquivo);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  // Removing the file keeps a later run from finding this one and passing the existence check by
  // mistake.
  std::filesystem::remove(arquivo);

  // As part of a file name this key would lead out of the temporary folder. It is refused before
  // the service is asked, so the request count stays at 2.
  tela.nChaveAcesso = "../../etc/x";
  EXPECT_THROW(tela.btnPreviewClick(tela.btnPreview), Exception);
  EXPECT_EQ(servico.Requests().size(), 2u);
}

}  // namespace
}  // namespace korva::test
