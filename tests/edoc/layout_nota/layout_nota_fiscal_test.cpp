// The printed note layouts: the list and its editor (new, changed and deleted layouts, a layout's
// template designed, saved to the database or to a file), and the paper form the document
// manager defines on the current printer before it prints notes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "edoc/layout_nota/f_layout_nota_fiscal.h"
#include "edoc/layout_nota/f_layout_nota_fiscal_detalhe.h"
#include "frame/print_forms/preview.h"
#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "platform/print/document_delivery.h"
#include "platform/print/printers.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using edoc::F_LayoutNotaFiscalDetalhe;
using edoc::TF_LayoutNotaFiscal;
using edoc::TF_LayoutNotaFiscalDetalhe;
using korva::TF_Preview;
using korva::TppDesigner;

// Works the layout list, its editor and the template designer over a database with two layouts: 7,
// which has a template, and 8, which has none. The windows nest, since the list opens the editor
// and the editor the designer, so a test registers the callbacks of the inner windows before it
// calls NaLista. Results are checked against the table itself, and exceptions raised behind a
// click are collected in erros_ for the test to inspect.
class LayoutNotaFiscalTest : public ::testing::Test {
 protected:
  LayoutNotaFiscalTest() {
    // The keys are given by hand and leave the sequence untouched, which is why a layout created
    // by a test gets key 1. CHR(10) splits the template into two lines, compared later as "\n".
    db_.Execute("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) "
                "VALUES (7, 'NOTA PARAGUAI', 'object ppReport1: TppReport' || CHR(10) || '  Template.Format = ftASCII')");
    db_.Execute("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (8, 'NOTA VAZIA')");
    lista_ = CreateForm<TF_LayoutNotaFiscal>();
  }

  // Shows the list and runs `acao` on it, then closes it.
  void NaLista(const std::function<void(TF_LayoutNotaFiscal&)>& acao) {
    // Registered before ShowModal, which does not return until the callback closes the list. The
    // list object itself survives, so a test can show it again, as the loop over the designer's
    // answers does.
    driver_.OnShowModal<TF_LayoutNotaFiscal>([&](TF_LayoutNotaFiscal& lista) {
      acao(lista);
      lista.Close();
    });
    lista_->ShowModal();
  }

  // Reads the table and not the list's data set, so a value still waiting in an unsaved edit does
  // not pass for a stored one.
  std::string Descricao(int id) {
    return VarToStr(db_.Scalar("SELECT descricao FROM korva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = " +
                               std::to_string(id)));
  }

  std::string Modelo(int id) {
    return VarToStr(db_.Scalar("SELECT layout FROM korva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = " +
                               std::to_string(id)));
  }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  // Declared last and so destroyed first, while the database, the driver and the recorder it may
  // still use exist.
  Owned<TF_LayoutNotaFiscal> lista_;
};

TEST_F(LayoutNotaFiscalTest, TheListShowsTheLayoutsAndOwnsItsEditor) {
  // Creating the list is enough to set this global pointer; no editor has been shown yet.
  TF_LayoutNotaFiscalDetalhe* editor = F_LayoutNotaFiscalDetalhe;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Owner(), lista_.get());
  EXPECT_EQ(lista_->Caption, "Layout Nota Fiscal");
  EXPECT_FALSE(lista_->B_Localiza->Visible);
  EXPECT_FALSE(lista_->B_Print->Visible);
  // Added after the list was created. The count of 3 below (7, 8 and 9) holds only if the table is
  // read when the list is shown.
  db_.Execute("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (9, 'OUTRA')");
  NaLista([](TF_LayoutNotaFiscal& lista) {
    // Opened when shown, with rows written since the list was created.
    EXPECT_EQ(lista.MainTable.RecordCount(), 3);
    EXPECT_EQ(lista.cxGrid1DBTableView1ID_LAYOUT_NOTA_FISCAL->Caption, "Código");
    EXPECT_EQ(lista.cxGrid1DBTableView1DESCRICAO->Caption, "Descrição");
    EXPECT_FALSE(lista.cxGrid1DBTableView1DESCRICAO->Editing);
  });
  // Assigning an empty owner destroys the list. The editor it owns goes with it, and the global
  // pointer must be cleared rather than left pointing at a destroyed form.
  lista_ = Owned<TF_LayoutNotaFiscal>();
  EXPECT_EQ(F_LayoutNotaFiscalDetalhe, nullptr);
}

TEST_F(LayoutNotaFiscalTest, ANewLayoutTakesItsKeyFromTheSequenceAndItsDescriptionInUpperCase) {
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
    EXPECT_EQ(editor.Caption, "Detalhes Layout Nota Fiscal");
    // The key is already taken when the editor opens, before anything is saved.
    EXPECT_EQ(editor.DBText1->DisplayText(), "1");
    editor.DBEditDescricao->UserSetText("nota boliviana");
    editor.B_Grava->Click();
  });
  NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Novo->Click(); });
  EXPECT_EQ(Descricao(1), "NOTA BOLIVIANA");
}

// The double click edits the current row, layout 7, and Last then moves to layout 8. The two
// delete clicks meet the scripted answers in order: No keeps the row, Yes removes it, leaving one.
TEST_F(LayoutNotaFiscalTest, ALayoutIsChangedByADoubleClickAndDeletedAfterTheQuestion) {
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
    editor.DBEditDescricao->UserSetText("nota paraguaia");
    editor.B_Grava->Click();
  });
  driver_.ExpectMessage("Deseja excluir registro?", mrNo);
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  NaLista([](TF_LayoutNotaFiscal& lista) {
    lista.cxGrid1DBTableView1->DblClick();
    lista.MainTable.Last();
    lista.B_Exclui->Click();  // No: kept
    lista.B_Exclui->Click();
    EXPECT_EQ(lista.MainTable.RecordCount(), 1);
  });
  EXPECT_EQ(Descricao(7), "NOTA PARAGUAIA");
  // The row had a description, so a null here means that the row is gone.
  EXPECT_TRUE(db_.Scalar("SELECT descricao FROM korva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = 8").IsNull());
}

TEST_F(LayoutNotaFiscalTest, OpeningALayoutSavesItAndShowsItsTemplateWithTheManagersDataInTheDesigner) {
  // The callbacks are registered from the inside out but run from the outside in: B_Altera opens
  // the editor, and its B_AbrirArquivo opens this designer, which must close before the editor's
  // callback continues.
  driver_.OnShowModal<TppDesigner>([&](TppDesigner& designer) {
    EXPECT_EQ(designer.Caption, "Gerador de Relatórios");
    EXPECT_EQ(designer.Position, poScreenCenter);
    EXPECT_EQ(designer.WindowState, wsMaximized);
    EXPECT_TRUE(designer.B_SalvarArquivo->Visible);
    // The editor points at the designer only while it is open; the editor's callback finds the
    // pointer null again afterwards.
    EXPECT_EQ(F_LayoutNotaFiscalDetalhe->RB_Designer, &designer);
    EXPECT_EQ(designer.Template(), "object ppReport1: TppReport\n  Template.Format = ftASCII");
    EXPECT_FALSE(designer.Modified());
    // The pipelines, each listed with the fields of its data set where it has a statement.
    const StringList& dados = designer.lbDados->Items;
    EXPECT_EQ(dados[0], "RBpp_NotaFiscal");
    EXPECT_NE(dados.IndexOf("RBpp_ItemNota"), -1);
    // A pipeline is listed by its name alone and its fields as the name, a dot and the field.
    // IndexOf gives -1 for an entry that is not there.
    EXPECT_NE(dados.IndexOf("RBpp_NotaFiscal.EXTENSO_INGLES"), -1);
    EXPECT_NE(dados.IndexOf("RBpp_NotaFiscal.VALOR_IVA_10"), -1);
    EXPECT_NE(dados.IndexOf("RBpp_ItemNota.VALOR_GRAVADO_5"), -1);
    EXPECT_NE(dados.IndexOf("RBpp_Imprime_Comprovante_Retencao.VALOR_RETENCAO_EXTENSO"), -1);
    EXPECT_NE(dados.IndexOf("RBpp_Imprime_Comprovante_Retencao.NOME_FORNECEDOR"), -1);
    // Nothing holds the database's write lock while the user designs.
    EXPECT_FALSE(db_.Database().InTransaction());
    designer.B_Fechar->Click();  // unchanged: closes without a question
  });
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& editor) {
    editor.DBEditDescricao->UserSetText("nota paraguai");
    editor.B_AbrirArquivo->Click();
    // Saved before the designer's opening, and back in edit.
    EXPECT_EQ(Descricao(7), "NOTA PARAGUAI");
    EXPECT_EQ(lista_->MainTable.State(), data::dsEdit);
    EXPECT_EQ(editor.RB_Designer, nullptr);
    ASSERT_NE(editor.CurrentReport, nullptr);
    EXPECT_EQ(editor.CurrentReport->NomeModelo, "NOTA PARAGUAI");
    EXPECT_EQ(editor.CurrentReport->Impressora, "Epson LX-300");
    EXPECT_EQ(editor.ppQ_Reports.FieldByName("ID_LAYOUT_NOTA_FISCAL").AsInteger(), 7);
    // The designer's data: the note and its items as the document manager prints them, and the
    // withholding receipt, each behind its pipeline.
    ASSERT_EQ(editor.Pipelines.size(), 3u);
    EXPECT_EQ(editor.Pipelines[0].Nome, "RBpp_NotaFiscal");
    EXPECT_EQ(editor.Pipelines[0].Fonte, &editor.DS_NotaFiscal);
    EXPECT_EQ(editor.Pipelines[1].Nome, "RBpp_ItemNota");
    EXPECT_EQ(editor.Pipelines[2].Nome, "RBpp_Imprime_Comprovante_Retencao");
    EXPECT_EQ(editor.Pipelines[2].Fonte, &editor.DS_Imprime_Comprovante_Retencao);
    editor.B_Sair->Click();
  });
  NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Altera->Click(); });
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // The designer was closed without a change, so saving the description must leave the template
  // exactly as inserted.
  EXPECT_EQ(Modelo(7), "object ppReport1: TppReport\n  Template.Format = ftASCII");
}

TEST_F(LayoutNotaFiscalTest, ALayoutWithoutDescriptionOrTemplate) {
  // Belongs to the first click on B_AbrirArquivo, made without a description. A single designer is
  // scripted, for the second click, so the first must stop at this message and create no report.
  driver_.ExpectMessage("É necessário preencher o campo Descrição! Por favor, verifique!", mrOk);
  driver_.OnShowModal<TppDesigner>([](TppDesigner& designer) {
    EXPECT_EQ(designer.Template(), "");
    designer.mmoModelo->UserSetText("object ppReport1: TppReport\nend");
    designer.B_Salvar->Click();
    // B_Salvar has stored the template, so this close asks no question and none is scripted.
    designer.Close();
  });
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
    editor.B_AbrirArquivo->Click();
    EXPECT_EQ(editor.CurrentReport, nullptr);
    editor.DBEditDescricao->UserSetText("Nova");
    editor.B_AbrirArquivo->Click();
    // No template yet: an empty one named after the description, stored once saved.
    ASSERT_NE(editor.CurrentReport, nullptr);
    EXPECT_EQ(editor.CurrentReport->NomeModelo, "NOVA");
    EXPECT_EQ(editor.CurrentReport->Modelo, "object ppReport1: TppReport\nend");
    // Leaves without B_Grava. The layout is still found in the table below, because opening the
    // designer saved the row and the designer's B_Salvar saved the template.
    editor.B_Sair->Click();
  });
  NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Novo->Click(); });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Descricao(1), "NOVA");
  EXPECT_EQ(Modelo(1), "object ppReport1: TppReport\nend");
  EXPECT_FALSE(db_.Database().InTransaction());
}

// Closing the designer after a change: Yes stores the template, No keeps the stored one, Cancel
// keeps the designer open (and a second close is answered No).
TEST_F(LayoutNotaFiscalTest, ClosingTheDesignerAfterAChangeAsksWhetherToSaveIt) {
  // One row per answer: the answer, the template the table must hold afterwards, and the number of
  // clicks on B_Fechar it takes to leave the designer.
  const struct {
    TModalResult resposta;
    const char* guardado;
    int fechamentos;
  } casos[] = {
      {mrYes, "modelo novo", 1},
      {mrNo, "object ppReport1: TppReport", 1},
      {mrCancel, "object ppReport1: TppReport", 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    // Puts the template back before each answer, since the Yes case has stored "modelo novo" over
    // it.
    db_.Execute("UPDATE korva_fis.layout_nota_fiscal SET layout = 'object ppReport1: TppReport' "
                "WHERE id_layout_nota_fiscal = 7");
    driver_.ExpectMessage("Deseja salvar as alterações?", caso.resposta);
    // After Cancel the loop closes the designer a second time, and that close asks again.
    // Answering No ends it with the stored template kept, hence two closings.
    if (caso.resposta == mrCancel) driver_.ExpectMessage("Deseja salvar as alterações?", mrNo);
    int fechamentos = 0;
    driver_.OnShowModal<TppDesigner>([&](TppDesigner& designer) {
      designer.mmoModelo->UserSetText("modelo novo");
      // Two closings are the most a case needs. The limit of three ends the loop if the designer
      // refuses to close, so the test fails on the count instead of hanging.
      while (designer.Visible && fechamentos < 3) {
        ++fechamentos;
        designer.B_Fechar->Click();
        // Cancel: still open, its close undone.
        if (designer.Visible) {
          // A result left over from the cancelled close would end the modal showing although the
          // user chose to stay.
          EXPECT_EQ(designer.ModalResult, mrNone);
        }
      }
    });
    driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
      editor.B_AbrirArquivo->Click();
      editor.B_Sair->Click();
    });
    NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Altera->Click(); });
    EXPECT_EQ(fechamentos, caso.fechamentos);
    EXPECT_EQ(Modelo(7), caso.guardado);
    // Whatever the answer, no transaction may remain open once the windows are closed.
    EXPECT_FALSE(db_.Database().InTransaction());
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(LayoutNotaFiscalTest, TheDesignerSavesTheTemplateToAFileTheUserPicks) {
  TempDir pasta;
  const std::string arquivo = (pasta.Path() / "nota_paraguai.rtm").string();
  // Answers the save dialog with this path, so the designer writes into the temporary folder.
  driver_.ExpectSaveFile(arquivo);
  driver_.OnShowModal<TppDesigner>([](TppDesigner& designer) {
    designer.mmoModelo->UserSetText("linha 1\nlinha 2");
    designer.B_SalvarArquivo->Click();
    // Written to the file only: the layout's own template is asked about on closing.
    EXPECT_TRUE(designer.Modified());
    designer.Close();
  });
  driver_.ExpectMessage("Deseja salvar as alterações?", mrNo);
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
    editor.B_AbrirArquivo->Click();
    editor.B_Sair->Click();
  });
  NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Altera->Click(); });
  // Opened in binary so that the bytes are compared as written, without any translation of line
  // ends.
  std::ifstream lido(arquivo, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "linha 1\nlinha 2");
  // Saving to a file and then answering No must leave the layout's stored template untouched.
  EXPECT_EQ(Modelo(7), "object ppReport1: TppReport\n  Template.Format = ftASCII");
}

// The designer's preview: the template as typed, filled with the latest note of a category that
// prints with the layout; a template the reader refuses is told and no preview opens.
TEST_F(LayoutNotaFiscalTest, TheDesignerPreviewsTheTemplateWithTheLatestNoteOfItsLayout) {
  // Notes 41 and 42 have category 1, which prints with layout 7, and note 43 has no category. The
  // preview must therefore take 42: not 43, although it has the highest key, and not the older 41.
  for (const char* sql : {
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) "
           "VALUES (1, 'VENTA', 7)",
           "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, categoria, "
           "valor_total) VALUES (41, 1, 1041, 1, 250)",
           "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, categoria, "
           "valor_total) VALUES (42, 1, 1042, 1, 300)",
           "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento) VALUES (43, 1, 1043)",
           "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, valor_total) "
           "VALUES (1, 42, 1, 'CARNE VACUNA', 300)",
       })
    db_.Execute(sql);
  // The report reads from RBpp_ItemNota. The title's field names RBpp_NotaFiscal for itself, while
  // the detail's field names no pipeline and falls back to the report's, as the first error text
  // below confirms.
  const std::string modelo =
      "object ppReport1: TppReport\n"
      "  DataPipelineName = 'RBpp_ItemNota'\n"
      "  object ppTitleBand1: TppTitleBand\n"
      "    mmHeight = 10000\n"
      "    object dbNumero: TppDBText\n"
      "      DataField = 'NUMERO_DOCUMENTO'\n"
      "      DataPipelineName = 'RBpp_NotaFiscal'\n"
      "      mmHeight = 5000\n"
      "      mmWidth = 30000\n"
      "    end\n"
      "  end\n"
      "  object ppDetailBand1: TppDetailBand\n"
      "    mmHeight = 5000\n"
      "    object dbDescricao: TppDBText\n"
      "      DataField = 'DESCRICAO'\n"
      "      mmHeight = 5000\n"
      "      mmWidth = 60000\n"
      "    end\n"
      "  end\n"
      "end";
  std::vector<std::string> vistos;
  // Only one preview is scripted for three clicks on B_Visualizar, since the two faulty templates
  // must fail before a preview opens.
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    // The pages are produced first; the name and the texts are then read from the rendered result.
    preview.ppViewer1->Produce();
    EXPECT_EQ(preview.ppViewer1->Rendered().documentName, "NOTA PARAGUAI");
    vistos = preview.ppViewer1->Rendered().pages.at(0).Texts();
    preview.Close();
  });
  driver_.OnShowModal<TppDesigner>([&](TppDesigner& designer) {
    designer.mmoModelo->UserSetText(modelo);
    designer.B_Visualizar->Click();
    // A field the note does not have: told, and no preview opens.
    designer.mmoModelo->UserSetText(ReplaceStr(modelo, "'DESCRICAO'", "'ALTURA'"));
    // The replacement includes the apostrophes, so it changes the DataField value and leaves the
    // component name dbDescricao, which the error text quotes.
    designer.B_Visualizar->Click();
    designer.mmoModelo->UserSetText("object ppReport1: TppReport\n  Caption = 'aberto\nend");
    designer.B_Visualizar->Click();
    designer.Close();
  });
  driver_.ExpectMessage("Deseja salvar as alterações?", mrNo);
  driver_.OnShowModal<TF_LayoutNotaFiscalDetalhe>([](TF_LayoutNotaFiscalDetalhe& editor) {
    editor.B_AbrirArquivo->Click();
    editor.B_Sair->Click();
  });
  NaLista([](TF_LayoutNotaFiscal& lista) { lista.B_Altera->Click(); });
  EXPECT_EQ(vistos, (std::vector<std::string>{"1042", "CARNE VACUNA"}));
  // The errors arrive in the order of the clicks. Neither closed the designer, whose callback went
  // on to the next template.
  ASSERT_EQ(erros_.messages.size(), 2u);
  EXPECT_EQ(erros_.messages[0],
            "O modelo de relatório NOTA PARAGUAI não pode ser impresso: o campo ALTURA do componente dbDescricao "
            "(TppDBText) não existe no pipeline RBpp_ItemNota.");
  EXPECT_EQ(erros_.messages[1],
            "O modelo de relatório NOTA PARAGUAI não pode ser lido: linha 2: texto sem o apóstrofo que o fecha.");
}

TEST_F(LayoutNotaFiscalTest, TheWithholdingReceiptGivesItsSupplierTitlesAmountsAndTotalInSpanishWords) {
  // The company is updated if it exists and inserted if the table is empty, so the receipt finds
  // company 1 with currency 3 either way. Title 82 is attached before 81 on purpose, to show that
  // the query orders them.
  for (const char* sql : {
           "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (3, 'GUARANI', 'Gs.')",
           "UPDATE korva_fis.empresa SET codigo_indice = 3 WHERE codigo_empresa = 1",
           "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) "
           "SELECT 1, 'Korva Paraguay S.A.', 3 FROM dual WHERE NOT EXISTS (SELECT 1 FROM korva_fis.empresa)",
           "INSERT INTO korva_fis.parametros_retencao_iva (codigo_empresa, ruc_agente_retencao, numero_timbrado) "
           "VALUES (1, '80012345-6', '12345678')",
           "INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj) VALUES (70, 'Estancia Sur', '4455667')",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo) VALUES (81, 'FAC-81')",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo) VALUES (82, 'FAC-82')",
           "INSERT INTO korva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, codigo_empresa, "
           "id_entidade_fornecedor, numero_comprovante, valor_transacao_5, valor_transacao_10, valor_retencao_5, "
           "valor_retencao_10) VALUES (5, 1, 70, '001-001-0000042', 1000000, 2000000, 15000, 60000)",
           "INSERT INTO korva_fis.comprovante_retencao_iva_titulo VALUES (5, 82)",
           "INSERT INTO korva_fis.comprovante_retencao_iva_titulo VALUES (5, 81)",
       })
    db_.Execute(sql);
  // The query lives on the editor created with the list, so it can be opened directly without
  // showing a window.
  data::Query& recibo = F_LayoutNotaFiscalDetalhe->Q_Imprime_Comprovante_Retencao;
  recibo.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetAsInteger(5);
  recibo.Open();
  // Two titles must not give two rows: they are joined into one text, in order of title.
  ASSERT_EQ(recibo.RecordCount(), 1);
  EXPECT_EQ(recibo.FieldByName("NOME_FORNECEDOR").AsString(), "Estancia Sur");
  EXPECT_EQ(recibo.FieldByName("TITULOS").AsString(), "FAC-81, FAC-82");
  // The totals add the 5 and 10 columns: 1000000 + 2000000 = 3000000 moved and 15000 + 60000 =
  // 75000 withheld, the amount then written out in words.
  EXPECT_EQ(recibo.FieldByName("VALOR_TRANSACAO").AsFloat(), 3000000);
  EXPECT_EQ(recibo.FieldByName("VALOR_RETENCAO").AsFloat(), 75000);
  EXPECT_EQ(recibo.FieldByName("VALOR_RETENCAO_EXTENSO").AsString(), "SETENTA Y CINCO MIL");
  EXPECT_EQ(recibo.FieldByName("NUMERO_TIMBRADO").AsString(), "12345678");
  EXPECT_EQ(recibo.FieldByName("SIMBOLO_MOEDA").AsString(), "Gs.");
}

// --- the custom paper form ---

// A spooler of one printer that fails where a test asks.
class SpoolerComFalhas : public print::Spooler {
 public:
  SpoolerComFalhas() { memoria_.AddPrinter("Matricial", "Epson", "LPT1"); }

  // Each flag stands for a step that works while it is true. A test clears one to make that step
  // fail and sets it back afterwards. The connections read the flags at the time of the call, so a
  // change also reaches one that is already open; abre matters only in Open.
  bool abre = true;
  bool lista = true;
  bool informa = true;
  bool modo = true;
  bool grava = true;

  std::vector<print::PrinterInformation> Printers() override { return memoria_.Printers(); }
  std::string DefaultPrinter() override { return memoria_.DefaultPrinter(); }
  std::unique_ptr<print::PrinterConnection> Open(const std::string& device, print::PrinterAccess access) override {
    if (!abre) return nullptr;
    auto conexao = memoria_.Open(device, access);
    // Wraps the connection of the memory spooler so that its calls pass through the flags. A
    // printer it does not know stays a null result.
    return conexao ? std::make_unique<Conexao>(*this, std::move(conexao)) : nullptr;
  }

 private:
  // Passes the calls on to the wrapped connection, failing first where a flag says so. It holds a
  // reference to the spooler, which must therefore outlive it.
  class Conexao : public print::PrinterConnection {
   public:
    Conexao(SpoolerComFalhas& spooler, std::unique_ptr<print::PrinterConnection> conexao)
        : spooler_(spooler), conexao_(std::move(conexao)) {}
    std::vector<print::PaperForm> Forms() override {
      if (!spooler_.lista) throw print::ESpoolerError("O serviço de spooler de impressão não está em execução.");
      return conexao_->Forms();
    }
    bool DeleteForm(const std::string& name) override { return conexao_->DeleteForm(name); }
    void AddForm(const print::PaperForm& form) override { conexao_->AddForm(form); }
    std::optional<print::PrinterInformation> Information() override {
      if (!spooler_.informa) return std::nullopt;
      std::optional<print::PrinterInformation> informacao = conexao_->Information();
      // Gives the information without its default settings, a failure distinct from giving no
      // information at all.
      if (!spooler_.modo) informacao->Defaults.reset();
      return informacao;
    }
    bool SetInformation(const print::PrinterInformation& information) override {
      // With grava cleared the wrapped connection is not called, so the failed write changes
      // nothing in the memory spooler.
      return spooler_.grava && conexao_->SetInformation(information);
    }

   private:
    SpoolerComFalhas& spooler_;
    std::unique_ptr<print::PrinterConnection> conexao_;
  };
  print::MemorySpooler memoria_;
};

// Adds a printer to the layout tests by installing its own spooler for the whole process. The
// destructor removes it, so that later tests do not print through it, and the shared pointer lets
// a test change the flags while the spooler is in use.
class FormularioImpressoraTest : public LayoutNotaFiscalTest {
 protected:
  FormularioImpressoraTest() : spooler_(std::make_shared<SpoolerComFalhas>()) { print::SetSpooler(spooler_); }
  ~FormularioImpressoraTest() override { print::SetSpooler(nullptr); }

  // Uses the opened connection directly, so abre must be true when this is called.
  std::vector<print::PaperForm> Formularios() { return spooler_->Open("Matricial", print::PrinterAccess::Use)->Forms(); }

  std::shared_ptr<SpoolerComFalhas> spooler_;
};

TEST_F(FormularioImpressoraTest, TheCustomFormReplacesOneOfItsNameAndIsSelectedForTheNextPrint) {
  const size_t proprios = Formularios().size();
  // The first form, 10 by 10, exists only to be replaced. Since the second has the same name, the
  // count grows by one and not by two.
  lista_->SetCustomForm("Custom", 10, 10);
  lista_->SetCustomForm("Custom", 18, 18);
  const std::vector<print::PaperForm> formularios = Formularios();
  ASSERT_EQ(formularios.size(), proprios + 1);
  EXPECT_EQ(formularios.back().Name, "Custom");
  // Sizes are passed in centimetres and kept in thousandths of a millimetre: 18 cm is 180 mm, or
  // 180000.
  EXPECT_EQ(formularios.back().Width, 180000);
  EXPECT_EQ(formularios.back().Height, 180000);
  EXPECT_EQ(formularios.back().ImageableRight, 180000);
  EXPECT_EQ(formularios.back().ImageableBottom, 180000);

  std::string device, driver, port;
  std::shared_ptr<print::DeviceMode> modo;
  print::Printer().GetPrinter(device, driver, port, modo);
  ASSERT_NE(modo, nullptr);
  EXPECT_EQ(device, "Matricial");
  EXPECT_EQ(modo->FormName, "Custom");
  // The name counts only if its bit is set in Fields, so both are checked.
  EXPECT_NE(modo->Fields & print::kDmFormName, 0u);
  // The number of forms after the old one was deleted, plus one.
  EXPECT_EQ(modo->PaperSize, static_cast<int>(proprios) + 1);

  // Records the print command instead of running it, so the test can see which paper the next
  // print asks for.
  os::ScopedShellRecorder shell;
  print::PrintPdf("%PDF-1.4", "nota");
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].printer, "Matricial");
  EXPECT_EQ(shell.Calls()[0].media, "Custom.180x180mm");
}

TEST_F(FormularioImpressoraTest, TheCustomFormRaisesTheSpoolersTextAndDoesNothingWithoutPrinters) {
  spooler_->lista = false;
  EXPECT_THROW(
      {
        try {
          lista_->SetCustomForm("Custom", 18, 18);
        } catch (const print::ESpoolerError& erro) {
          // Checks the text and rethrows, so that EXPECT_THROW around it can still check the type.
          EXPECT_STREQ(erro.what(), "O serviço de spooler de impressão não está em execução.");
          throw;
        }
      },
      print::ESpoolerError);
  // Restored first, so that the next error can come only from the zero width.
  spooler_->lista = true;
  EXPECT_THROW(lista_->SetCustomForm("Custom", 0, 18), print::ESpoolerError);
  // A printer that cannot be opened is only selected again.
  spooler_->abre = false;
  lista_->SetCustomForm("Custom", 18, 18);
  spooler_->abre = true;
  // None of the three attempts may have left a form behind: the printer still has just the
  // standard ones.
  EXPECT_EQ(Formularios().size(), print::StandardForms().size());

  // A spooler to which no printer was added: there is nothing to define the form on, and the call
  // must return quietly.
  print::SetSpooler(std::make_shared<print::MemorySpooler>());
  EXPECT_NO_THROW(lista_->SetCustomForm("Custom", 18, 18));
}

TEST_F(FormularioImpressoraTest, TheDefaultFormOfThePrinterAndTheFailuresOfTheSpooler) {
  lista_->SetCustomForm("Custom", 18, 18);
  // Pairs each flag, as a pointer to member, with the text its failure must give. They follow the
  // steps of the call: open the printer, read its information, find its defaults, write them back.
  const struct {
    bool SpoolerComFalhas::*falha;
    const char* erro;
  } falhas[] = {
      {&SpoolerComFalhas::abre, "OpenPrinter() failed."},
      {&SpoolerComFalhas::informa, "Falha no GetPrinter!"},
      {&SpoolerComFalhas::modo, "Falha no segundo GetPrinter()."},
      {&SpoolerComFalhas::grava, "Falha no WinSpool.SetPrinter()."},
  };
  for (const auto& caso : falhas) {
    (*spooler_).*caso.falha = false;
    try {
      lista_->SetFormToPrinter("Custom");
      // Reached only if the call did not throw, which would hide the failure.
      ADD_FAILURE() << caso.erro;
    } catch (const Exception& erro) {
      EXPECT_STREQ(erro.what(), caso.erro);
    }
    (*spooler_).*caso.falha = true;
  }

  // With the flags restored the same call succeeds, so the errors above came from the cleared flag
  // and not from the form.
  lista_->SetFormToPrinter("Custom");
  const std::optional<print::DeviceMode> padrao =
      spooler_->Open("Matricial", print::PrinterAccess::Use)->Information()->Defaults;
  ASSERT_TRUE(padrao.has_value());
  EXPECT_EQ(padrao->FormName, "Custom");
  // Compared for equality and not as a bit: the form's name must be the only setting marked as
  // given.
  EXPECT_EQ(padrao->Fields, print::kDmFormName);
  // The printer is selected again with its defaults: the form by name.
  EXPECT_EQ(print::Printer().CurrentForm()->Name, "Custom");
}

}  // namespace
}  // namespace korva::test
