// The notification queue and its form.
#include <gtest/gtest.h>

#include <fstream>

#include "frame/notify/f_notify.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// Gives each test a database, a temporary folder, a scripted driver and a form. Members are
// destroyed in reverse order, so the form goes first, while the database and the driver it may
// still use are there.
class Notify : public ::testing::Test {
 protected:
  Notify() {
    db_.Execute("INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default) "
                "VALUES (1, 'financeiro@korva.com.br')");
    db_.Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (7, 70, 'Cliente Sete')");
    db_.Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8, 80, 'Cliente Oito')");
    // Entity 7 gets two addresses of type FI and, between them, one of type FA; entity 8 gets
    // none. The recipient grid test depends on this mix, so another address here changes its
    // expected text.
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (101, 7, 'FI', 'contas@sete.com.br')");
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (102, 7, 'FA', 'notas@sete.com.br')");
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (103, 7, 'FI', 'dono@sete.com.br')");
    form_ = CreateForm<TF_Notify>();
  }

  // Writes a file of exactly the given number of bytes and returns its path. The stream is a
  // temporary, closed at the end of its statement, so the content is on disk before a caller
  // measures or attaches the file. Binary mode keeps the length exact.
  std::string Arquivo(const std::string& nome, size_t tamanho) {
    const std::string caminho = dir_.File(nome);
    std::ofstream(caminho, std::ios::binary) << std::string(tamanho, 'x');
    return caminho;
  }

  // Builds a notification with its required fields filled, so that a test can spoil a single one
  // and know which check answers. The key is the entity number as text; together with the name it
  // forms the "7 - Cliente" of the messages.
  std::shared_ptr<TNotificacoes> Notificacao(int entidade, const std::string& destinatario) {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = Variant(std::to_string(entidade));
    n->nome = Variant("Cliente");
    n->remetente = Variant("financeiro@korva.com.br");
    n->destinatario = Variant(destinatario);
    n->assunto = Variant("Assunto");
    n->mensagem = Variant("Mensagem");
    n->tabela = Variant("KORVA_VEN.ENTIDADE");
    n->idProcesso = Variant(1);
    n->codigoEmpresa = Variant(1);
    n->Entidade->idEntidade = Variant(entidade);
    return n;
  }

  test::FixtureDatabase db_;
  test::TempDir dir_;
  test::TestDriver driver_;
  Owned<TF_Notify> form_;
};

TEST_F(Notify, AddressChecks) {
  struct Caso {
    const char* enderecos;
    bool valido;
  };
  const Caso casos[] = {
      {"ab@cd.co", true},           {"a@cd.co", false},           {"ab@cd.co;ef@gh.com", true},
      {"ab@cd.co;", false},         {"abcd.com", false},          {"ab@@cd.com", false},
      {".ab@cd.com", false},        {"ab@cd.com.", false},        {"ab.@cd.com", false},
      {"ab@.cd.com", false},        {"joão@cd.com", false},       {"ab@cd", false},
      {"ab(c)@cd.com", false},
  };
  for (const Caso& c : casos) {
    StringList lista;
    lista.AddObject("7", Notificacao(7, c.enderecos));
    // Scripted before the call because the box opens during validation; valid cases expect no
    // message.
    if (!c.valido) driver_.ExpectMessage("Email Inválido para a Entidade: 7 - Cliente!", mrOk);
    EXPECT_EQ(form_->validarListaDeEmail(lista), c.valido) << c.enderecos;
  }
}

TEST_F(Notify, TheFirstMissingFieldIsNamed) {
  // Subject and address are both empty, yet one message appears per run: the subject is checked
  // before the address.
  auto n = Notificacao(7, "");
  n->assunto = Variant("");
  StringList lista;
  lista.AddObject("7", n);
  driver_.ExpectMessage("É Necessário Informar o Assunto para a Entidade: 7 - Cliente!", mrOk);
  EXPECT_FALSE(form_->validarListaDeEmail(lista));
  // The list shares the object with n, so this change reaches the entry already in it and the next
  // run gets as far as the address.
  n->assunto = Variant("Assunto");
  driver_.ExpectMessage("É Necessário informar o Email para a Entidade: 7 - Cliente!", mrOk);
  EXPECT_FALSE(form_->validarListaDeEmail(lista));
}

TEST_F(Notify, FileSizes) {
  // The limits belong to the smaller unit: 1024 is still given in bytes and 1048576 still in Kb.
  // One byte above 1024 gives 1 Kb without decimals, while 1572864 / 1048576 = 1.5 is written with
  // a decimal comma.
  EXPECT_EQ(form_->getTamanhoArquivoFormatado(Arquivo("a", 1024)), "1024 bytes");
  EXPECT_EQ(form_->getTamanhoArquivoFormatado(Arquivo("b", 1025)), "1 Kb");
  EXPECT_EQ(form_->getTamanhoArquivoFormatado(Arquivo("c", 1048576)), "1024 Kb");
  EXPECT_EQ(form_->getTamanhoArquivoFormatado(Arquivo("d", 1572864)), "1,5 Mb");
  // A missing file has size -1, and the formatter passes that on as text instead of raising an
  // error.
  EXPECT_EQ(form_->getTamanhoArquivoFormatado(dir_.File("nada")), "-1 bytes");
  EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(dir_.File("nada")), -1);
}

TEST_F(Notify, AnAttachmentNameIsAddedOnce) {
  TAnexo anexo;
  anexo.nomeArquivo = Variant("Boleto.pdf");
  anexo.caminhoArquivo = Variant(Arquivo("Boleto.pdf", 10));
  EXPECT_TRUE(form_->adicionarAnexo(anexo, 0));
  // Same name in other letters: names are compared without regard to case, both here and in
  // removerAnexo below. The message quotes the name as given in the refused attempt.
  anexo.nomeArquivo = Variant("BOLETO.PDF");
  driver_.ExpectMessage("ATENÇÃO: O Arquivo \" BOLETO.PDF\" já foi anexado. Por favor verifique.", mrOk);
  EXPECT_FALSE(form_->adicionarAnexo(anexo, 0));
  form_->removerAnexo("boleto.pdf");
  EXPECT_TRUE(form_->mdAnexos.IsEmpty());
}

TEST_F(Notify, QueuesEachNotificationWithTheAttachmentsForItsEntity) {
  // The last value of an attachment names its entity: 0 goes with every notification, 7 only with
  // that of entity 7. Both are added to both notifications below, so it is notificar that sorts
  // them out.
  auto todos = std::make_shared<TAnexo>(TAnexo{Variant("todos.pdf"), Variant(Arquivo("todos.pdf", 100)), Variant(""), 0});
  auto sete = std::make_shared<TAnexo>(TAnexo{Variant("sete.pdf"), Variant(Arquivo("sete.pdf", 50)), Variant(""), 7});
  StringList lista;
  for (int entidade : {7, 8}) {
    auto n = Notificacao(entidade, "contas@cliente.com.br");
    n->mensagem = Variant("Anexos: <lista_anexo> para <NOME>");
    // The tags are written in other letter case than in the message and must still be found. For
    // this one the names of the attachments that apply to the entity are put in, joined by "; ".
    n->Entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant(""));
    n->Entidade->adicionarTag(Variant("<nome>"), Variant(entidade == 7 ? "Sete" : "Oito"));
    n->adicionarAnexo(todos);
    n->adicionarAnexo(sete);
    lista.AddObject(std::to_string(entidade), n);
  }
  EXPECT_TRUE(form_->notificar(lista));
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.notificacao").AsInteger(), 2);
  EXPECT_EQ(db_.Scalar("SELECT mensagem FROM korva.notificacao WHERE chave = '7'").AsString(),
            "Anexos: todos.pdf; sete.pdf para Sete");
  EXPECT_EQ(db_.Scalar("SELECT mensagem FROM korva.notificacao WHERE chave = '8'").AsString(),
            "Anexos: todos.pdf para Oito");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.notificacao_anexo a, korva.notificacao n "
                       "WHERE a.id_notificacao = n.id_notificacao AND n.chave = '7'")
                .AsInteger(),
            2);
  data::Query anexo;
  anexo.SQL.SetText("SELECT anexo FROM korva.notificacao_anexo WHERE nome_arquivo = 'sete.pdf'");
  anexo.Open();
  // The file's content is stored in the row, all 50 bytes of it, not just its path.
  EXPECT_EQ(anexo.FieldByName("ANEXO").AsBytes().size(), 50u);
  // Three columns in one comparison: type E, sent flag 0 and the database user of the session as
  // creator.
  EXPECT_EQ(db_.Scalar("SELECT tipo || enviado || usuario_criacao FROM korva.notificacao WHERE chave = '8'").AsString(),
            "E0" + db_.Scalar("SELECT TRIM(USER) FROM dual").AsString());
}

TEST_F(Notify, AnUnreadableAttachmentIsReportedAndTheQueueGoesOn) {
  auto n = Notificacao(7, "contas@cliente.com.br");
  // The path is only composed, no file is written there, so reading it fails while the queue is
  // being filled.
  n->adicionarAnexo(std::make_shared<TAnexo>(TAnexo{Variant("x.pdf"), Variant(dir_.File("x.pdf")), Variant(""), 0}));
  StringList lista;
  lista.AddObject("7", n);
  lista.AddObject("8", Notificacao(8, "contas@oito.com.br"));
  driver_.ExpectMessageContaining("Erro ao gerar Anexo Notificação. Erro: ", mrOk);
  // The result stays true and both notifications are queued, including the one whose attachment
  // could not be read.
  EXPECT_TRUE(form_->notificar(lista));
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.notificacao").AsInteger(), 2);
}

TEST_F(Notify, TheFormQueuesOneNotificationPerSelectedRecipient) {
  StringList entidades;
  // The objects are empty: the key identifies the entity, and the addresses in the grid come from
  // the database.
  entidades.AddObject("7", std::make_shared<TEntidade>());
  entidades.AddObject("8", std::make_shared<TEntidade>());
  form_->gerenciarNotificacoes(1, "KORVA_VEN.ENTIDADE", entidades, 1, false);
  EXPECT_FALSE(form_->pnlAnexo->Visible);
  EXPECT_EQ(form_->memMensagem->Height, 378);
  EXPECT_EQ(form_->cbRemetente->Text(), "financeiro@korva.com.br");
  data::MemoryDataSet& grade = form_->mdDestinatarios;
  ASSERT_EQ(grade.RecordCount(), 2);
  grade.First();
  // The two FI addresses are joined by a semicolon, the separator the address check accepts; the
  // FA one is left out.
  EXPECT_EQ(grade.FieldByName("EMAIL").AsString(), "contas@sete.com.br;dono@sete.com.br");
  grade.Next();
  EXPECT_EQ(grade.FieldByName("EMAIL").AsString(), "");
  // The second entity gets an address typed in the grid; the first is left out.
  grade.Edit();
  grade.FieldByName("EMAIL").SetAsString("Compras@Oito.com.br");
  grade.Post();
  grade.First();
  grade.Edit();
  // Rows start out selected, which is why the second one is queued without being marked, and this
  // one has to be switched off.
  grade.FieldByName("SELECIONADO").SetAsInteger(0);
  grade.Post();
  form_->edtAssunto->SetText("Aviso");
  form_->memMensagem->Lines.Add("Texto do aviso");

  driver_.ExpectMessage("Deseja Enviar as Notificações?", mrYes);
  driver_.ExpectMessage("Notificações Geradas com Sucesso!", mrOk);
  form_->btnEnviar->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.notificacao").AsInteger(), 1);
  // The queue keeps the address as it was typed, capitals included.
  EXPECT_EQ(db_.Scalar("SELECT chave || '|' || destinatario || '|' || assunto FROM korva.notificacao").AsString(),
            "8|Compras@Oito.com.br|Aviso");
  // The new address is kept with the entity, in lower case, as a finance address.
  EXPECT_EQ(db_.Scalar("SELECT email || tipo_mail FROM korva_ven.entidade_email WHERE id_entidade = 8").AsString(),
            "compras@oito.com.brFI");
}

TEST_F(Notify, NoSelectedRecipientNoQueue) {
  StringList entidades;
  entidades.AddObject("7", std::make_shared<TEntidade>());
  form_->gerenciarNotificacoes(1, "KORVA_VEN.ENTIDADE", entidades, 1, true);
  // With nothing selected the question still comes first; the warning follows only after the
  // answer yes.
  form_->btnDesmarcarTodos->Click();
  driver_.ExpectMessage("Deseja Enviar as Notificações?", mrYes);
  driver_.ExpectMessage("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.", mrOk);
  form_->btnEnviar->Click();
  // Inverting turns the 0 left by the button above into 1. Nothing is sent after that, so the
  // queue must still be empty.
  form_->btnInverterSelecao->Click();
  form_->mdDestinatarios.First();
  EXPECT_EQ(form_->mdDestinatarios.FieldByName("SELECIONADO").AsInteger(), 1);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.notificacao").AsInteger(), 0);
}

}  // namespace
}  // namespace korva
