#include "edoc/nfse/nfse_fixture.h"

#include "edoc/dialogs/f_edoc_seta_chave_nfse.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"
#include "services/edoc/lote_tx2.h"

namespace korva::test {

// The managers of these tests carry the NFS-e page, as in the shipped libraries; the other
// manager tests of the program keep the bare manager.
NFSeFixture::NFSeFixture() {
  edoc::TGerenciadorNFSe::RegistraGerenciadorNFSe();
  NovoGerenciador();
  Execute("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2");
  Execute("UPDATE korva_fis.empresa SET inscricao_municipal = '778899', email_financeiro = 'financeiro@korva.com.br'");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'Campinas', 'SP', 3509502)");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (2, 'Birigui', 'SP', 3506508)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, ativa, cpf_cnpj) "
          "VALUES (600, 600, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul Distribuidora Ltda', 1, '98765432000110')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 600, 'FA', 'fiscal@frigosul.com.br')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco_cobranca, "
          "numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca) "
          "VALUES (600, 600, 'Frigo Sul Distribuidora Ltda', 'Rua das Cobranças', '77', 'Centro', 'Curitiba', 'PR')");
  driver_.OnShowModal<edoc::TF_eDocSetaChaveNFSe>([this](edoc::TF_eDocSetaChaveNFSe& dialogo) {
    numerosDialogo_.push_back(dialogo.edNFSe->Text());
    dialogo.Close();
  });
}

NFSeFixture::~NFSeFixture() {
  form_.reset();
  edoc::TGerenciadorNFSe::RetiraGerenciadorNFSe();
}

void NFSeFixture::NotaServico(int id, int numero, const std::string& situacao) {
  const std::string i = std::to_string(id);
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, especie, "
          "codigo_atividade_servico, observacoes_corpo) VALUES (" + i + ", 1, 600, 'NFSe', '0107', "
          "'Servico prestado em marco')");
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, "
          "situacao, especie, numero_documento, serie, emit_uf, emit_cnpj_cpf, emit_razao_social, id_entidade_dest, "
          "dest_razao_social, dest_logradouro, dest_numero, dest_bairro, dest_municipio, dest_codigo_municipio, dest_uf, "
          "dest_pais, dest_fone, dest_cep, dest_cnpj_cpf, dest_ie, data_emissao, data_saida_entrada, data_criacao, "
          "valor_total) VALUES (" + i + ", 1, " + i + ", 'M', 1, '" + situacao + "', 'NFSe', " + std::to_string(numero) +
          ", 5, 'SP', '12345678000195', 'Korva Alimentos', 600, 'Frigo Sul Distribuidora Ltda', 'Rua XV', '500', "
          "'Centro', 'Curitiba', 4106902, 'PR', 'Brasil', '4133330000', '80020310', '98765432000110', '9012345678', "
          "TO_DATE('15/03/2026 10:30:00', 'dd/mm/yyyy hh24:mi:ss'), TO_DATE('15/03/2026', 'dd/mm/yyyy'), SYSDATE, 1500)");
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "quantidade, valor_unitario, valor_total, inss, irrf, csll, iss, base_calculo_pis, aliquota_percentual_pis, "
          "base_calculo_cofins, aliquota_percentual_cofins, codigo_natureza_operacao) VALUES (" +
          std::to_string(id * 10 + 1) + ", " + i + ", 'Manutencao de camaras frias', 2, 500, 1000, 11, 1.5, 1, 2, "
          "1000, 0.65, 1000, 3, '5933')");
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "quantidade, valor_unitario, valor_total, inss, irrf, csll, iss, base_calculo_pis, aliquota_percentual_pis, "
          "base_calculo_cofins, aliquota_percentual_cofins, codigo_natureza_operacao) VALUES (" +
          std::to_string(id * 10 + 2) + ", " + i + ", 'Calibracao de sensores', 1, 500, 500, 11, 1.5, 1, 5, "
          "500, 0.65, 500, 3, '5933')");
}

void NFSeFixture::Titulos(int id, int quantidade) {
  for (int t = 1; t <= quantidade; ++t) {
    const std::string titulo = std::to_string(id * 100 + t);
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento) "
            "VALUES (" + titulo + ", '" + std::to_string(id) + "/" + std::to_string(t) + "', 100, "
            "TO_DATE('15/03/2026', 'dd/mm/yyyy') + " + std::to_string(10 * t) + ")");
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
            "VALUES (" + titulo + ", " + std::to_string(id) + ")");
  }
}

void NFSeFixture::CidadeEmpresa(const std::string& cidade) {
  Execute("UPDATE korva_fis.empresa SET cidade = '" + cidade + "'");
}

void NFSeFixture::Listar(const std::vector<int>& notas) {
  LimpaClausulaIn(edoc::kClausulaNFSe);
  for (int id : notas) InsereClausulaIn(edoc::kClausulaNFSe, Variant(id));
}

void NFSeFixture::NaPaginaNFSe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorNFSe&)>& acao) {
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& form) {
    acao(form, edoc::TGerenciadorNFSe::De(form));
    log_ = form.RichProgresso->Paragraphs();
    form.Close();
  });
  form_->gerenciarNFSe(edoc::kClausulaNFSe);
}

void NFSeFixture::Marcar(edoc::TGerenciadorNFSe& nfse, int id) {
  TGridView* grade = nfse.cxGridDBTVNFSe;
  for (int linha = 0; linha < grade->RowCount(); ++linha)
    if (grade->RecordFieldValue(grade->RowRecordIndex(linha), "ID_NOTA_FISCAL").AsInteger() == id)
      return grade->ClickCheck(linha, nfse.cxGridDBTVNFSeSEL);
  ADD_FAILURE() << "note " << id << " not on the NFS-e page";
}

std::vector<std::string> NFSeFixture::Rps(int id) {
  std::vector<std::string> linhas;
  NaPaginaNFSe([&](edoc::TF_eDoc&, edoc::TGerenciadorNFSe& nfse) {
    edoc::TNFe nota;
    nota.id_nota = id;
    nfse.gerarNFSe(nota);
    for (int i = 0; i < nota.NFe.Count(); ++i) linhas.push_back(nota.NFe[i]);
  });
  return linhas;
}

Variant NFSeFixture::Coluna(int id, const std::string& coluna) {
  return Scalar("SELECT " + coluna + " FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id));
}

std::vector<std::vector<std::string>> NFSeFixture::LotesRecebidos() const {
  std::vector<std::vector<std::string>> lotes;
  for (const Lote& lote : service_.Lotes())
    if (lote.kind == "nfse") lotes.push_back(services::Linhas(lote.texto));
  return lotes;
}

bool NFSeFixture::NoLog(const std::string& trecho) const {
  for (const std::string& linha : log_)
    if (linha.find(trecho) != std::string::npos) return true;
  return false;
}

bool NFSeFixture::Contem(const std::vector<std::string>& linhas, const std::string& linha) {
  auto nome = [](const std::string& texto) { return UpperCase(texto.substr(0, texto.find('='))); };
  auto valor = [](const std::string& texto) {
    const size_t igual = texto.find('=');
    return igual == std::string::npos ? std::string() : texto.substr(igual + 1);
  };
  for (const std::string& l : linhas)
    if (nome(l) == nome(linha) && valor(l) == valor(linha)) return true;
  return false;
}

}  // namespace korva::test
