#pragma once
// The item editors of the butcher distribution: one item of a head (product, quantity, unit
// price, and by weight its weight), on the distribution form's item data set.
// TF_DistribuicaoMarchantDetalhe serves the count form, TF_DistribuicaoMarchantDetalhePeso the
// weight form.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_DistribuicaoMarchantBase;

class TF_DistribuicaoMarchantDetalheBase : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_DistribuicaoMarchantDetalheBase, TF_DetailGrid2)

 public:
  TDBEdit* DBEdit1;  // CODIGO_PRODUTO
  TSpeedButton* b_produto;
  TDBText* DBTextDescricao;
  TDBEdit* DBEdit2;  // QUANTIDADE
  TDBEdit* DBEdit3;  // VALOR_UNITARIO
  TDBEdit* DBEdit4 = nullptr;  // PESO_MARCHANT (weight editor)
  // What remains of one product code of the order.
  data::Query Q_Produto;

  void FormShow(TObject* Sender) override;
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_produtoClick(TObject* Sender);

 protected:
  TF_DistribuicaoMarchantDetalheBase(TComponent* owner, TF_DistribuicaoMarchantBase& distribuicao, bool porPeso);

 private:
  void AbreProduto(const std::string& codigo);
  void VerificaQuantidade();
  void PropoePeso();
  data::Query& Item() const;

  TF_DistribuicaoMarchantBase& distribuicao_;
  const bool porPeso_;
  std::string ultimoCodigo_;
};

class TF_DistribuicaoMarchantDetalhe : public TF_DistribuicaoMarchantDetalheBase {
  KORVA_COMPONENT(TF_DistribuicaoMarchantDetalhe, TF_DistribuicaoMarchantDetalheBase)

 public:
  TF_DistribuicaoMarchantDetalhe(TComponent* owner, TF_DistribuicaoMarchantBase& distribuicao);
};

class TF_DistribuicaoMarchantDetalhePeso : public TF_DistribuicaoMarchantDetalheBase {
  KORVA_COMPONENT(TF_DistribuicaoMarchantDetalhePeso, TF_DistribuicaoMarchantDetalheBase)

 public:
  TF_DistribuicaoMarchantDetalhePeso(TComponent* owner, TF_DistribuicaoMarchantBase& distribuicao);
};

}  // namespace korva::invoicing
